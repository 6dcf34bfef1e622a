// Icons, layer-state images and snap cursors, all drawn in code.
#pragma once
#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace planora {

// Toolbar and menu icon of a command (by its action's object name); a neutral
// icon for an unknown name.
QIcon IkonaPolecenia(const QString& nazwa);

// Layer state images: 0 visible, 1 hidden, 2 unlocked, 3 locked, 4 Kartum layer,
// 5 plus, 6 minus. 16 x 16 device-independent pixels.
enum TIkonaWarstwy { iwWidoczna = 0, iwUkryta, iwOdblokowana, iwZablokowana, iwKartum, iwPlus, iwMinus };
QPixmap IkonaWarstwy(int indeks);

// A sample line in a style (1 solid .. 5 dash-dot-dot) and colour (Windows value).
QPixmap ProbkaLinii(int typ, std::uint32_t kolor, int szerokosc, int wysokosc);

// Snap cursor by id: 100 crosshair; 100 + N crosshair and square of side N + 3;
// 200 + N the square alone (N = 1..29). 32 x 32, hot spot 15, 15.
QCursor KursorSnapa(int id);
// The cursor image (1 = black pixel) and mask, for tests.
QImage ObrazKursora(int id);

// The application icon.
QIcon IkonaProgramu();

}  // namespace planora
