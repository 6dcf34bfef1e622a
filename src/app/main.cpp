/*
 * Starts the application: it sets the C locale, builds the QApplication and treats a first
 * argument of /OSNOWY as preview mode; any other first argument goes to the main window. The
 * static document is registered before the window is built. In preview mode the marker in the
 * program's directory must be claimed, or the program exits at once. Messages appear as message
 * boxes over the active window until exec returns.
 */
#include <QApplication>
#include <QLocale>
#include <QMessageBox>

#include "app/osnowa_start.h"
#include "app/planora.h"
#include "app/tlumaczenia.h"
#include "model/dokument.h"
#include "model/komunikaty.h"
#include "model/ustawienia.h"
#include "model/wejwyj.h"

namespace {

class KanalOkna : public planora::KanalKomunikatow {
 public:
  void Pokaz(const QString& tekst) override {
    QMessageBox::information(QApplication::activeWindow(), QStringLiteral("Planora"), tekst);
  }
};

}  // namespace

int main(int argc, char** argv) {
  // Numbers are read and written with "." everywhere.
  QLocale::setDefault(QLocale::c());
  QApplication app(argc, argv);
  app.setApplicationName(QStringLiteral("Planora"));
  app.setApplicationVersion(QStringLiteral("0.1"));
  // Polish texts of the standard dialogs (file, colour, message boxes) when installed.
  planora::ZaladujTlumaczenia();
  const QStringList args = app.arguments();
  const bool osnowy = args.size() > 1 && args[1] == QStringLiteral("/OSNOWY");

  static planora::TDokument dokument(osnowy);
  planora::UstawDokument(&dokument);

  planora::TZnacznikOsnowy znacznik;
  if (osnowy && !znacznik.Zajmij(QCoreApplication::applicationDirPath())) return 0;  // another preview runs

  KanalOkna kanal;
  planora::UstawKanalKomunikatow(&kanal);
  planora::TFPlanora okno(osnowy, !osnowy && args.size() > 1 ? args[1] : QString());
  planora::Ustawienia();
  planora::WejWyj();
  okno.show();
  const int wynik = app.exec();
  znacznik.Zwolnij();
  // The channel is unregistered before the local KanalOkna it points to goes out of scope.
  planora::UstawKanalKomunikatow(nullptr);
  return wynik;
}
