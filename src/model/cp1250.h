// Windows-1250 text: every string the model stores is kept in this code page,
// exactly as the files carry it.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <QString>

namespace planora {

// Decodes Windows-1250 bytes. The five bytes the code page leaves undefined
// (0x81, 0x83, 0x88, 0x90, 0x98) map to the code points of the same value.
QString Z1250(std::string_view bajty);

// Encodes to Windows-1250; nullopt when a character has no encoding.
std::optional<std::string> Do1250Scisle(const QString& tekst);

// Encodes UTF-8 text to Windows-1250 into `wynik`; false when the text is not
// valid UTF-8 or a character has no encoding.
bool Utf8Do1250(std::string_view utf8, std::string& wynik);

// Encodes to Windows-1250, replacing characters without an encoding by '?'.
std::string Do1250(const QString& tekst);

}  // namespace planora
