#include "app/tlumaczenia.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace planora {
namespace {

class TPoprawkiTlumaczenia : public QTranslator {
 public:
  using QTranslator::QTranslator;
  bool isEmpty() const override { return false; }
  QString translate(const char* kontekst, const char* tekst, const char*, int) const override {
    // Key names in shortcuts stay as printed on the key.
    if (qstrcmp(kontekst, "QShortcut") == 0 && qstrcmp(tekst, "Home") == 0) return QStringLiteral("Home");
    return {};
  }
};

}  // namespace

void ZaladujTlumaczenia() {
  auto* qt = new QTranslator(qApp);
  if (qt->load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(qt);
  // Installed last, asked first.
  QCoreApplication::installTranslator(new TPoprawkiTlumaczenia(qApp));
}

}  // namespace planora
