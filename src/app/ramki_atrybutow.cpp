/*
 * Provides widgets for editing element attributes: a line-type combo box drawn as sample lines, a
 * colour button with a "by layer" value, a 3 x 3 justification grid, and a font list tied to the
 * document's current font. The line-type list keeps one item per type, so the item index is the
 * type, with item 0 a text entry. A delegate draws the popup and paintEvent draws the closed box,
 * both through RysujProbke. The colour frame keeps 24-bit values and stores white as
 * KolorJakWarstwa.
 */
#include "app/ramki_atrybutow.h"

#include <algorithm>

#include <QApplication>
#include <QColorDialog>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QStylePainter>
#include <QToolButton>

#include "model/cp1250.h"
#include "model/dokument.h"
#include "view/kolor.h"

namespace planora {
namespace {

// Indexed by line type; the caller clamps the type to 1..5.
constexpr Qt::PenStyle kStyle[] = {Qt::SolidLine, Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                   Qt::DashDotDotLine};

// Draws a horizontal line at the rectangle's vertical middle, inset by margines on each side; for
// a rectangle at top 0 and 20 high, y is 10. The painter's state is saved and restored, so the
// caller's pen survives.
void RysujProbke(QPainter& p, const QRect& r, int typ, int margines, const QColor& kolor) {
  p.save();
  p.setPen(QPen(kolor, 1, kStyle[std::clamp(typ, 1, 5)], Qt::FlatCap));
  const int y = r.top() + r.height() / 2;
  p.drawLine(r.left() + margines, y, r.right() - margines, y);
  p.restore();
}

// The popup list: item 0 its text, the others a sample line.
class TDelegatTypuLinii : public QStyledItemDelegate {
 public:
  TDelegatTypuLinii(int margines, QObject* rodzic) : QStyledItemDelegate(rodzic), margines_(margines) {}
  void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
    if (i.row() == 0) {
      QStyledItemDelegate::paint(p, o, i);
      return;
    }
    QStyleOptionViewItem opt(o);
    initStyleOption(&opt, i);
    // The item background and selection are drawn without text. The sample then goes on top, in
    // the highlighted-text colour when selected, so it stays visible on the highlight.
    opt.text.clear();
    const QWidget* w = opt.widget;
    (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &opt, p, w);
    const QColor kolor =
        opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text);
    RysujProbke(*p, opt.rect, i.row(), margines_, kolor);
  }

 private:
  int margines_;
};

QIcon IkonaKoloru(std::uint32_t kolor) {
  QPixmap pm(16, 16);
  QPainter p(&pm);
  if (kolor == KolorJakWarstwa) {
    // By layer: half white, half grey, split corner to corner.
    pm.fill(Qt::white);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(160, 160, 160));
    p.drawPolygon(QPolygon({QPoint(16, 0), QPoint(16, 16), QPoint(0, 16)}));
  } else {
    // Any other value is filled with its converted colour; both cases get the same dark border on
    // the 16 x 16 pixmap.
    pm.fill(KolorQColor(kolor));
  }
  p.setPen(QColor(90, 90, 90));
  p.setBrush(Qt::NoBrush);
  p.drawRect(0, 0, 15, 15);
  return QIcon(pm);
}

}  // namespace

// ---------------------------------------------------------------- line types

TListaTypowLinii::TListaTypowLinii(const QString& pierwsza, int margines, QWidget* parent)
    : QComboBox(parent), margines_(margines) {
  addItem(pierwsza);
  // Five empty items after the first make each item's index equal to its line type, 1 to 5.
  for (int t = 1; t <= 5; ++t) addItem(QString());
  setItemDelegate(new TDelegatTypuLinii(margines, this));
  setCurrentIndex(0);
}

void TListaTypowLinii::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionComboBox opt;
  initStyleOption(&opt);
  p.drawComplexControl(QStyle::CC_ComboBox, opt);
  // Index 0, or -1 with nothing selected, shows the text label. Any type draws its sample in the
  // edit field instead, dimmed while the widget is disabled.
  if (currentIndex() <= 0) {
    p.drawControl(QStyle::CE_ComboBoxLabel, opt);
    return;
  }
  const QRect r = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
  RysujProbke(p, r, currentIndex(), margines_, palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                                               QPalette::ButtonText));
}

// Starts on "Domyślny" with no sample inset and a fixed width of 125.
TComboTypyLinii::TComboTypyLinii(QWidget* parent) : TListaTypowLinii(QStringLiteral("Domyślny"), 0, parent) {
  setFixedWidth(125);
}

TFrameTypLinii::TFrameTypLinii(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TFrameTypLinii"));
  auto* l = new QHBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  Lista = new TListaTypowLinii(QStringLiteral("Jak warstwa"), 2, this);
  Lista->setMinimumWidth(120);
  Lista->setAccessibleName(QStringLiteral("typ linii"));
  l->addWidget(Lista);
}

// Index -1 (nothing chosen) reads as 0, the text item.
int TFrameTypLinii::TypLinii() const { return std::max(0, Lista->currentIndex()); }

void TFrameTypLinii::Przygotuj() {
  if (Lista->currentIndex() < 0) Lista->setCurrentIndex(0);
}

// ---------------------------------------------------------------- colour

TFrameKolor::TFrameKolor(QWidget* parent) : QWidget(parent), kolor_(KolorJakWarstwa) {
  setObjectName(QStringLiteral("TFrameKolor"));
  auto* l = new QHBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  Przycisk = new QToolButton(this);
  Przycisk->setObjectName(QStringLiteral("PrzyciskKolor"));
  Przycisk->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  Przycisk->setPopupMode(QToolButton::MenuButtonPopup);
  Przycisk->setAccessibleName(QStringLiteral("kolor"));
  auto* menu = new QMenu(Przycisk);
  QAction* kolor = menu->addAction(QStringLiteral("Kolor"));
  QAction* jakWarstwa = menu->addAction(QStringLiteral("Jak warstwa"));
  kolor->setObjectName(QStringLiteral("KolorWybierz"));
  jakWarstwa->setObjectName(QStringLiteral("KolorJakWarstwa"));
  Przycisk->setMenu(menu);
  l->addWidget(Przycisk);
  l->addStretch();
  // Replaceable; the default opens QColorDialog over this frame.
  DialogKoloru = [this](const QColor& c) { return QColorDialog::getColor(c, this, QStringLiteral("Kolor")); };
  connect(Przycisk, &QToolButton::clicked, this, [this] { WybierzZDialogu(); });
  connect(kolor, &QAction::triggered, this, [this] { WybierzZDialogu(); });
  connect(jakWarstwa, &QAction::triggered, this, [this] { UstawKolor(KolorJakWarstwa); });
  UstawKolor(KolorJakWarstwa);
}

void TFrameKolor::UstawKolor(std::uint32_t kolor) {
  // Only the low 24 bits are kept, and a value with all of them set is stored as KolorJakWarstwa:
  // 0x12345678 becomes 0x345678, while 0xFFFFFF and 0xFFFFFFFF both become "Jak warstwa". The
  // button's icon, text and tooltip follow the stored value.
  kolor_ = (kolor & 0xFFFFFF) == 0xFFFFFF ? KolorJakWarstwa : (kolor & 0xFFFFFF);
  Przycisk->setIcon(IkonaKoloru(kolor_));
  Przycisk->setText(kolor_ == KolorJakWarstwa ? QStringLiteral("Jak warstwa") : QStringLiteral("Kolor"));
  const QColor c = KolorQColor(kolor_);
  Przycisk->setToolTip(kolor_ == KolorJakWarstwa ? QStringLiteral("Kolor: Jak warstwa")
                                                 : QStringLiteral("Kolor: %1, %2, %3").arg(c.red()).arg(c.green()).arg(c.blue()));
}

void TFrameKolor::WybierzZDialogu() {
  if (!DialogKoloru) return;
  // A by-layer value opens the dialog at black. A cancelled dialog returns an invalid colour,
  // which leaves the value as it was.
  const QColor c = DialogKoloru(kolor_ == KolorJakWarstwa ? QColor(Qt::black) : KolorQColor(kolor_));
  if (!c.isValid()) return;
  UstawKolor(KolorWindows(c));
}

// ---------------------------------------------------------------- justification

TFrameJustGraf::TFrameJustGraf(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TFrameJustGraf"));
  setFixedSize(30, 30);
  setCursor(Qt::PointingHandCursor);
  setToolTip(QStringLiteral("Justyfikacja"));
}

// Cells are 10 pixels wide; columns count from the left and rows from the bottom, so code = column
// + 1 + 3 * (2 - row). (5, 25) gives 1 at bottom left and (25, 5) gives 9 at top right; the clamp
// keeps the result in 1..9.
int TFrameJustGraf::KodKomorki(int x, int y) {
  return std::clamp(x / 10 - 3 * (y / 10) + 7, 1, 9);
}

void TFrameJustGraf::UstawKod(int kod) {
  kod_ = std::clamp(kod, 1, 9);
  update();
}

void TFrameJustGraf::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), isEnabled() ? Qt::white : palette().color(QPalette::Window));
  p.setPen(QColor(150, 150, 150));
  for (int i = 10; i < 30; i += 10) {
    p.drawLine(i, 0, i, 29);
    p.drawLine(0, i, 29, i);
  }
  p.drawRect(0, 0, 29, 29);
  // Inverse of KodKomorki: the cross sits at the chosen cell's centre, e.g. code 5 at (15, 15) and
  // code 1 at (5, 25).
  const int x = 5 + 10 * ((kod_ - 1) % 3);
  const int y = 25 - 10 * ((kod_ - 1) / 3);
  p.setPen(QPen(isEnabled() ? QColor(Qt::blue) : QColor(120, 120, 120), 2, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(x - 3, y, x + 3, y);
  p.drawLine(x, y - 3, x, y + 3);
}

void TFrameJustGraf::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const QPoint q = e->position().toPoint();
  // A press outside the 30 x 30 area is ignored.
  if (!rect().contains(q)) return;
  UstawKod(KodKomorki(q.x(), q.y()));
}

// ---------------------------------------------------------------- font

TFrameCzcionka::TFrameCzcionka(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TFrameCzcionka"));
  auto* l = new QHBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  Lista = new QFontComboBox(this);
  Lista->setAccessibleName(QStringLiteral("czcionka"));
  Lista->setMinimumWidth(180);
  l->addWidget(Lista);
  // activated fires only on a user's choice. From then on wybrano_ stops Przygotuj from replacing
  // the font, and the family is stored in the document converted with Do1250.
  connect(Lista, &QFontComboBox::activated, this, [this] {
    wybrano_ = true;
    Dokument().BiezacaCzcionka = Do1250(Czcionka());
  });
  Przygotuj();
}

QString TFrameCzcionka::Czcionka() const { return Lista->currentFont().family(); }

// Until the user picks a font, the list follows the document's current font, converted back with
// Z1250.
void TFrameCzcionka::Przygotuj() {
  if (wybrano_) return;
  Lista->setCurrentFont(QFont(Z1250(Dokument().BiezacaCzcionka)));
}

}  // namespace planora
