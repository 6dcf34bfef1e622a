// The active Kartum object: finding its folder and loading its files onto
// the Kartum layers 2-16 of the document.
#pragma once
#include <QString>
#include <QStringList>

#include "model/dokument.h"
#include "model/ustawienia.h"

namespace planora {

// Removes the document's own elements (source 0) from layers 2-16, then
// reads the object's files in the fixed order: "xy.osn", "dlugosci",
// "dlugosci.b", "azymuty", "katy", "kierunki", "xy.sta", "dlugosci.gps",
// "Obsbieg", "XYH.mas", "blh.ref" (or, without it, "xyz.ref"), "blh.grs",
// "dxdydz.obs" (or, without it, "dxdydz_q.obs"). Missing files are skipped
// silently; format errors show their message and end that file only.
// Nothing is loaded or removed, and a message says why, when the folder does
// not exist or is not a folder ("Brak obiektu Kartum") or the drawing has none
// of the layers 2-16. A file whose layers the drawing lacks is skipped.
enum class TWynikObiektu { Wczytany, BrakObiektu, BrakWarstw };
TWynikObiektu WczytajObiektKartum(TDokument& dokument, const QString& folder);

// The files of the folder that WczytajObiektKartum would read (existing ones only).
QStringList PlikiObiektuKartum(const QString& folder);

// The folder of the object to load: "General"/"Path" of "Kartum.ini" when
// the settings say to read the active object, otherwise "General"/"Obiekty"
// with the chosen object's name (empty when either is empty). A relative
// folder is taken relative to the folder that holds "Kartum.ini".
QString FolderObiektuKartum(const TUstawienia& ustawienia);

// The folder of the last load; the observation viewer and the point export use it.
QString& FolderBiezacegoObiektu();

struct TWynikKartLaduj {
  QString Folder;
  // True when the document held nothing before the load: the view then
  // zooms to the whole drawing; otherwise it repaints at its position.
  bool Dopasuj = false;
  TWynikObiektu Wynik = TWynikObiektu::BrakObiektu;  // BrakObiektu also when no folder was set
};

// The "Ładuj aktywny obiekt" command without its view step. Without an
// object folder in the settings nothing is read and nothing is shown.
TWynikKartLaduj KartLaduj(TDokument& dokument, const TUstawienia& ustawienia);

// The object names offered by the settings dialog: the subfolders of the
// "General"/"Obiekty" folder of "Kartum.ini", by name.
QStringList ListaObiektowKartum();
// Same for any folder.
QStringList PodfolderyObiektow(const QString& folder);

}  // namespace planora
