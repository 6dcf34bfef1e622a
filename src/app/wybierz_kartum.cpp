/*
 * Lists the names from ListaObiektowKartum in a combo box and reports the chosen one; index -1
 * means no choice.
 */
#include "app/wybierz_kartum.h"

#include "survey/obiekt_kartum.h"

namespace planora {

TWybierzKartum::TWybierzKartum(QWidget* parent) : QComboBox(parent) {
  setPlaceholderText(QStringLiteral("Brak"));
  setMinimumContentsLength(20);
}

void TWybierzKartum::Wypelnij(const QString& nazwa) {
  clear();
  addItems(ListaObiektowKartum());
  // findText gives -1 for a name that is not in the list, so then nothing is selected.
  setCurrentIndex(nazwa.isEmpty() ? -1 : findText(nazwa));
}

QString TWybierzKartum::Wybrana() const { return currentIndex() < 0 ? QString() : currentText(); }

}  // namespace planora
