/*
 * Shows one printed page in a dialog. Odswiez sizes the window to the paper's proportions and
 * picks a view scale so the paper's height fills the view bitmap, less a kRamka border at top and
 * bottom. It also places the view origin so the paper's lower-left corner sits kRamka pixels
 * inside the bitmap. TRysPodgladu then draws the map and, once Maski is set, paints white outside
 * the print area and grey outside the paper. A refresh switches the document's fence flag off, and
 * it is switched back on when the dialog hides or is destroyed. Otworz must come first, because
 * Odswiez does nothing without a job.
 */
#include "app/podglad_wydruku.h"

#include <algorithm>

#include <QAction>
#include <QLayout>
#include <QPainter>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/ikony.h"
#include "model/dokument.h"
#include "print/drukuj.h"

namespace planora {
namespace {

constexpr QRgb kSzary = 0xFF808080u;
// The page starts this many pixels inside the view's bitmap.
constexpr int kRamka = 15;

}  // namespace

void TRysPodgladu::Przerysuj() {
  TRys::Przerysuj();
  // Before the first Odswiez no rectangles are set, so the plain map is left as drawn.
  if (!Maski || Bitmapa().isNull()) return;
  const TWidok& v = Widok();
  const int w = v.W, h = v.H;
  // World X runs up the rows and Y runs across the columns, so gora and prawo are the world
  // coordinates of the bitmap's top and right edges; e.g. PoczatekX 1000, h 300, Skala 2 gives
  // gora 1600.
  const WorldCoord gora = v.PoczatekX + static_cast<WorldCoord>(h) * v.Skala;
  const WorldCoord prawo = v.PoczatekY + static_cast<WorldCoord>(w) * v.Skala;
  QPainter p(&Bitmapa());
  // The rectangle keeps the pixels [column(YMin), column(YMax)) x [row(XMax), row(XMin)).
  auto maska = [&](const TProstokat& r, QRgb kolor) {
    const QColor k = QColor::fromRgb(kolor);
    // Each test asks whether the view reaches past one side of the rectangle; the clamp keeps the
    // band inside the bitmap when that side lies off screen.
    if (gora > r.XMax) p.fillRect(QRect(0, 0, w, std::clamp(v.NaWiersz(r.XMax), 0, h)), k);
    if (v.PoczatekX < r.XMin) {
      const int d = std::clamp(v.NaWiersz(r.XMin), 0, h);
      p.fillRect(QRect(0, d, w, h - d), k);
    }
    if (prawo > r.YMax) {
      const int c = std::clamp(v.NaKolumne(r.YMax), 0, w);
      p.fillRect(QRect(c, 0, w - c, h), k);
    }
    if (v.PoczatekY < r.YMin) p.fillRect(QRect(0, 0, std::clamp(v.NaKolumne(r.YMin), 0, w), h), k);
  };
  // White goes first and grey second: grey overwrites white beyond the paper, so only the margin
  // strip between the paper and the print area stays white.
  maska(Obszar, 0xFFFFFFFFu);
  maska(Papier, kSzary);
  p.end();
  update();
}

TFPodgladWydruku::TFPodgladWydruku(QWidget* rodzic) : QDialog(rodzic, Qt::Dialog | Qt::WindowStaysOnTopHint) {
  setWindowTitle(QStringLiteral("PodgladWydruku"));
  setObjectName(QStringLiteral("FPodgladWydruku"));
  setWindowModality(Qt::ApplicationModal);
  pasek_ = new QToolBar(this);
  pasek_->setObjectName(QStringLiteral("PasekPodgladu"));
  pasek_->setFixedHeight(kWysokoscPaska);
  pasek_->setIconSize(QSize(16, 16));
  pasek_->setToolButtonStyle(Qt::ToolButtonIconOnly);
  AkcjaPowieksz = pasek_->addAction(IkonaPolecenia(QStringLiteral("ActPowieksz")), QStringLiteral("Powiększ"));
  AkcjaPomniejsz = pasek_->addAction(IkonaPolecenia(QStringLiteral("ActPomniejsz")), QStringLiteral("Pomniejsz"));
  AkcjaOdswiez = pasek_->addAction(IkonaPolecenia(QStringLiteral("ActPrzerysuj")), QStringLiteral("Odśwież"));
  auto* odstep = new QWidget(pasek_);
  odstep->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  pasek_->addWidget(odstep);
  AkcjaZamknij = pasek_->addAction(QStringLiteral("Zamknij"));
  pasek_->widgetForAction(AkcjaZamknij)->setObjectName(QStringLiteral("Zamknij"));

  rys_ = new TRysPodgladu(this);
  rys_->setObjectName(QStringLiteral("RysPodgladu"));
  rys_->setMinimumSize(32, 32);
  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(0, 0, 0, 0);
  uklad->setSpacing(0);
  uklad->addWidget(pasek_);
  uklad->addWidget(rys_, 1);

  TNarzedzia& n = rys_->Narzedzia();
  n.Bezczynnosc();
  connect(AkcjaPowieksz, &QAction::triggered, this, [&n] { n.Powieksz(); });
  connect(AkcjaPomniejsz, &QAction::triggered, this, [&n] { n.Pomniejsz(); });
  connect(AkcjaOdswiez, &QAction::triggered, this, &TFPodgladWydruku::Odswiez);
  connect(AkcjaZamknij, &QAction::triggered, this, &QDialog::close);
}

TFPodgladWydruku::~TFPodgladWydruku() {
  // Restores the flag when the dialog is destroyed without a hide event after a refresh hid the
  // fence.
  if (ogrodzenieUkryte_) Dokument().OgrodzeniePokazane = true;
}

void TFPodgladWydruku::Otworz(const TDrukuj& druk) {
  // Only the pointer is kept and Odswiez reads the job again on every refresh, so the job must
  // stay alive while the dialog can refresh.
  druk_ = &druk;
  Odswiez();
}

void TFPodgladWydruku::Odswiez() {
  if (!druk_) return;
  TDokument& dok = Dokument();
  // The fence is not part of the page.
  if (dok.OgrodzeniePokazane) {
    dok.OgrodzeniePokazane = false;
    // Records that this dialog switched the fence off, so hideEvent or the destructor turns it
    // back on; a fence that was already hidden is left alone.
    ogrodzenieUkryte_ = true;
  }
  TNarzedzia& n = rys_->Narzedzia();
  // A running navigation tool is stopped before the scale and origin change under it.
  if (n.Nawigacja != nzBrak) n.PrzerwijNarzedzie();

  // The window takes the paper's proportions from a 300 x 300 client area.
  const long double fh = std::max(1, druk_->WysokoscFizyczna), fw = std::max(1, druk_->SzerokoscFizyczna);
  int w = 300, h = 300;
  // Both sizes are at least 1, so neither division can be by zero. Landscape keeps the height at
  // 300 and widens by the ratio: for 2970 x 2100 paper, 274 * 2970 / 2100 = 387.5, giving about
  // 418 x 330. Portrait keeps the width: 300 * 2970 / 2100 = 424.3, giving 330 x 480, where 56 =
  // toolbar 26 + 30.
  if (fh < fw) {
    w = static_cast<int>(Zaokraglij((h - kWysokoscPaska) * fw / fh)) + 30;
    h += 30;
  } else {
    h = static_cast<int>(Zaokraglij(w * fh / fw)) + 56;
    w += 30;
  }
  resize(w, h);
  // The dialog must be shown and laid out before PokazWidok, because the scale below is taken from
  // the view's resulting height v.H.
  if (!isVisible()) show();
  layout()->activate();
  rys_->PokazWidok();

  // Scale of the view: the physical page height over the bitmap less 30 pixels.
  TWidok& v = rys_->Widok();
  const long double p = druk_->SkalaDokladna;
  // Example: fh 2970, SkalaDokladna 10, v.H 424 gives 29700 / 394 ≈ 75 world units per pixel,
  // which is then clamped to SkalaMin..SkalaMaks.
  const std::int64_t s = std::clamp(Zaokraglij(fh * p / std::max(1, v.H - 2 * kRamka)), SkalaMin, SkalaMaks);
  // The bottom and left margins are converted to whole pixels at that scale, so the print area
  // starts kRamka + t pixels above the bitmap's bottom edge.
  const std::int64_t t = Zaokraglij(druk_->MarginesDolny * p / s);
  const std::int64_t r = Zaokraglij(druk_->MarginesLewy * p / s);
  v.Skala = s;
  v.PoczatekX = druk_->ObszarXMin - t * s - kRamka * s;
  v.PoczatekY = druk_->ObszarYMin - r * s - kRamka * s;
  TProstokat papier;
  papier.XMin = druk_->ObszarXMin - t * s;
  papier.YMin = druk_->ObszarYMin - r * s;
  // fh * p and fw * p are the paper's height and width in world units.
  papier.XMax = Zaokraglij(fh * p + papier.XMin);
  papier.YMax = Zaokraglij(fw * p + papier.YMin);
  rys_->Papier = papier;
  rys_->Obszar = {druk_->ObszarXMin, druk_->ObszarYMin, druk_->ObszarXMax, druk_->ObszarYMax};
  rys_->Maski = true;
  n.Przerysuj();
  raise();
  activateWindow();
}

void TFPodgladWydruku::hideEvent(QHideEvent* e) {
  if (ogrodzenieUkryte_) {
    Dokument().OgrodzeniePokazane = true;
    // Cleared so the destructor does not repeat the restore; the next Odswiez hides the fence
    // again.
    ogrodzenieUkryte_ = false;
  }
  QDialog::hideEvent(e);
}

}  // namespace planora
