// Polish texts of Qt's standard dialogs, with key names a user recognises.
#pragma once

namespace planora {

// Installs Qt's Polish catalogue (when present) and, above it, the program's
// corrections: the catalogue calls the Home key "Katalog domowy".
void ZaladujTlumaczenia();

}  // namespace planora
