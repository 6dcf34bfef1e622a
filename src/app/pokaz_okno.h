#pragma once

#include <QPointer>

namespace planora {

// Shows a window of the main window, made on first use, and brings it to the front.
template <class T, class F>
T* PokazOkno(QPointer<T>& okno, F utworz) {
  if (!okno) okno = utworz();
  okno->show();
  okno->raise();
  okno->activateWindow();
  return okno;
}

}  // namespace planora
