// "Kartum.ini": the Kartum suite's configuration file, read only.
#pragma once
#include <QString>

namespace planora {

// Folder that holds "Kartum.ini": the Windows directory on Windows; elsewhere
// $KARTUM_WINDIR, else ~/.config/Kartum.
QString FolderKartumIni();

// Value of a key of the ini file (section and key case-insensitive, value
// literal, backslashes kept); empty when the file or the key is missing.
QString CzytajKartumIni(const QString& sekcja, const QString& klucz);

// Same reader over any ini file.
QString CzytajIni(const QString& plik, const QString& sekcja, const QString& klucz);

// Section "General": the Kartum data folder and the objects folder.
inline QString KartumSciezka() { return CzytajKartumIni(QStringLiteral("General"), QStringLiteral("Path")); }
inline QString KartumObiekty() { return CzytajKartumIni(QStringLiteral("General"), QStringLiteral("Obiekty")); }

}  // namespace planora
