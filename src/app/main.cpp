#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>

#include "model/dokument.h"
#include "model/komunikaty.h"

namespace {

class KanalOkna : public planora::KanalKomunikatow {
 public:
  void Pokaz(const QString& tekst) override {
    QMessageBox::information(QApplication::activeWindow(), QStringLiteral("Planora"), tekst);
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  static planora::TDokument dokument(args.size() > 1 && args[1] == QStringLiteral("/OSNOWY"));
  planora::UstawDokument(&dokument);
  KanalOkna kanal;
  planora::UstawKanalKomunikatow(&kanal);
  QMainWindow okno;
  okno.setWindowTitle(QStringLiteral("Planora"));
  okno.resize(1200, 800);
  okno.show();
  return app.exec();
}
