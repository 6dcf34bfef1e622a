// Helpers of the editor tests: a fresh document per test, a map view of a
// fixed size, and real mouse and wheel events at pixel positions.
#pragma once
#include <memory>

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include <QAction>

#include "app/planora.h"
#include "app/rys.h"
#include "edit/dzwiek.h"
#include "model/dokument.h"
#include "support/wsparcie.h"

namespace planora::test {

// The document of one test; the previous one comes back afterwards.
class DokumentTestu {
 public:
  explicit DokumentTestu(bool osnowy = false) : dok(osnowy) { UstawDokument(&dok); }
  ~DokumentTestu() { UstawDokument(nullptr); }
  TDokument dok;
};

// A shown map view of W x H pixels, prepared as at the first showing.
inline std::unique_ptr<TRys> NowyRys(int w = 800, int h = 600) {
  auto rys = std::make_unique<TRys>();
  rys->resize(w, h);
  rys->show();
  QApplication::processEvents();
  rys->PokazWidok();
  rys->Narzedzia().Bezczynnosc();
  return rys;
}

inline void Klik(QWidget* w, Qt::MouseButton b, int x, int y) { QTest::mouseClick(w, b, {}, QPoint(x, y)); }
inline void Wcisnij(QWidget* w, Qt::MouseButton b, int x, int y) { QTest::mousePress(w, b, {}, QPoint(x, y)); }
inline void Pusc(QWidget* w, Qt::MouseButton b, int x, int y) { QTest::mouseRelease(w, b, {}, QPoint(x, y)); }
// A mouse move with a button held (QTest::mouseMove carries no buttons).
inline void Przesun(QWidget* w, int x, int y, Qt::MouseButtons przyciski = Qt::NoButton) {
  QMouseEvent e(QEvent::MouseMove, QPointF(x, y), w->mapToGlobal(QPointF(x, y)), Qt::NoButton, przyciski,
                Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}
// One wheel notch; towards the user is a negative delta.
inline void Kolko(QWidget* w, bool doSiebie) {
  const QPointF p(w->width() / 2.0, w->height() / 2.0);
  QWheelEvent e(p, w->mapToGlobal(p), QPoint(), QPoint(0, doSiebie ? -120 : 120), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &e);
}

// A shown main window over a fresh document, its view at 0.1 m per pixel
// with world (0, 0) at pixel (2000, H - 2000); tones recorded, messages kept.
class OknoEdycji : public ::testing::Test {
 protected:
  void SetUp() override {
    okno = std::make_unique<TFPlanora>();
    okno->resize(1000, 760);
    okno->show();
    QApplication::processEvents();
    rys = okno->Rys();
    TWidok& w = rys->Widok();
    w.PoczatekX = -200000;
    w.PoczatekY = -200000;
    w.Skala = 1000;  // 0.1 m per pixel
    rys->Narzedzia().Przerysuj();
  }
  // Pixel of a world point (exact for multiples of the scale).
  QPoint P(WorldCoord x, WorldCoord y) const { return {rys->Widok().NaKolumne(y), rys->Widok().NaWiersz(x)}; }
  void Klik(WorldCoord x, WorldCoord y, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers k = {}) {
    QTest::mouseClick(rys, b, k, P(x, y));
  }
  void Ruch(WorldCoord x, WorldCoord y) { Przesun(rys, P(x, y).x(), P(x, y).y()); }
  void Polecenie(const char* nazwa) {
    QAction* a = okno->Akcja(QString::fromLatin1(nazwa));
    ASSERT_NE(a, nullptr) << nazwa;
    ASSERT_TRUE(a->isEnabled()) << nazwa;
    a->trigger();
  }
  TNarzedzia& N() { return rys->Narzedzia(); }

  DokumentTestu dok;
  TDokument& d = dok.dok;
  Komunikaty komunikaty;
  TNagrywanieTonow tony;
  std::unique_ptr<TFPlanora> okno;
  TRys* rys = nullptr;
};

}  // namespace planora::test
