// "PodgladWydruku": one sheet of paper as it will come out of the printer,
// drawn by a second map view with the screen painters at a scale that fits
// the page into the window, then masked: white over what lies outside the
// print area, grey outside the paper. Modal and on top; the fence is hidden
// while it is open.
#pragma once
#include <QDialog>

#include "app/rys.h"
#include "model/elementy.h"

class QAction;
class QToolBar;

namespace planora {

class TDrukuj;

// The preview's map view: every repaint ends with the masks.
class TRysPodgladu : public TRys {
  Q_OBJECT
 public:
  using TRys::TRys;
  void Przerysuj() override;
  // The print area and the paper, in world units; masks only when set.
  TProstokat Obszar{}, Papier{};
  bool Maski = false;
};

class TFPodgladWydruku : public QDialog {
  Q_OBJECT
 public:
  // Height of the toolbar above the view; the window's size rules count on it.
  static constexpr int kWysokoscPaska = 26;

  explicit TFPodgladWydruku(QWidget* rodzic = nullptr);
  ~TFPodgladWydruku() override;

  // Shows the job's page (the job has been set up).
  void Otworz(const TDrukuj& druk);
  // Toolbar button 3: recomputes and repaints as on opening.
  void Odswiez();

  TRysPodgladu* Widok() const { return rys_; }
  QToolBar* Pasek() const { return pasek_; }
  QAction* AkcjaPowieksz = nullptr;
  QAction* AkcjaPomniejsz = nullptr;
  QAction* AkcjaOdswiez = nullptr;
  QAction* AkcjaZamknij = nullptr;

 protected:
  void hideEvent(QHideEvent* e) override;

 private:
  const TDrukuj* druk_ = nullptr;
  TRysPodgladu* rys_ = nullptr;
  QToolBar* pasek_ = nullptr;
  bool ogrodzenieUkryte_ = false;
};

}  // namespace planora
