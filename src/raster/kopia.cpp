/*
 * Writes and reads the uncompressed BMP working copies and keeps the shared state around them.
 * TZapisBmp builds the header with NaglowekBmp, gives the file its full length at once and then
 * seeks to each row's slot, so rows may arrive in any order. TKopiaBmp maps a finished file and
 * checks its header before handing out row pointers. MapaKopii keeps up to kMap readers in one
 * static list ordered by use, and OdwrocKopie and UsunKopie drop a path's entry before they
 * rewrite or remove its file. TKatalogKopii makes the run's locked folder on first demand and
 * numbers the copies in it.
 */
#include "raster/kopia.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "model/liczby.h"
#include "model/plik.h"
#include "model/raster.h"

namespace planora {
namespace {

constexpr int kNaglowekPliku = 14;
constexpr int kNaglowekInfo = 40;

void Zapisz16(uchar* p, std::uint16_t v) {
  p[0] = static_cast<uchar>(v);
  p[1] = static_cast<uchar>(v >> 8);
}
void Zapisz32(uchar* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uchar>(v >> (8 * i));
}
std::uint16_t Czytaj16(const uchar* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t Czytaj32(const uchar* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// A size field of the header: 0 when it does not fit (readers compute it).
std::uint32_t Rozmiar32(std::int64_t v) { return v > 0xFFFFFFFFLL ? 0 : static_cast<std::uint32_t>(v); }

// Builds the file header, info header and palette of a bottom-up image. Example: 8 bits with 256
// colours gives poczatek = 14 + 40 + 1024 = 1078, so pixel data start at byte 1078. At 24 and 32
// bits no palette is written, even when one is passed.
QByteArray NaglowekBmp(int szer, int wys, int bity, const QList<QRgb>& paleta) {
  const int kolory = bity <= 8 ? static_cast<int>(paleta.size()) : 0;
  const std::int64_t dane = KrokWiersza(szer, bity) * wys;
  const int poczatek = kNaglowekPliku + kNaglowekInfo + 4 * kolory;
  QByteArray n(poczatek, '\0');
  auto* p = reinterpret_cast<uchar*>(n.data());
  p[0] = 'B';
  p[1] = 'M';
  Zapisz32(p + 2, Rozmiar32(poczatek + dane));
  Zapisz32(p + 10, static_cast<std::uint32_t>(poczatek));
  uchar* i = p + kNaglowekPliku;
  Zapisz32(i, kNaglowekInfo);
  Zapisz32(i + 4, static_cast<std::uint32_t>(szer));
  Zapisz32(i + 8, static_cast<std::uint32_t>(wys));  // positive: bottom-up
  Zapisz16(i + 12, 1);
  Zapisz16(i + 14, static_cast<std::uint16_t>(bity));
  Zapisz32(i + 16, 0);  // BI_RGB
  Zapisz32(i + 20, Rozmiar32(dane));
  Zapisz32(i + 24, 2835);  // 72 dpi
  Zapisz32(i + 28, 2835);
  Zapisz32(i + 32, static_cast<std::uint32_t>(kolory));
  uchar* k = i + kNaglowekInfo;
  for (int c = 0; c < kolory; ++c) {
    k[4 * c] = static_cast<uchar>(qBlue(paleta[c]));
    k[4 * c + 1] = static_cast<uchar>(qGreen(paleta[c]));
    k[4 * c + 2] = static_cast<uchar>(qRed(paleta[c]));
  }
  return n;
}

}  // namespace

// Example: 4000 × 3000 gives 3000 × 1000 / 4000 = 750, so {1000, 750}. 5000 × 1 gives 0.2, which
// rounds to 0 and is raised to 1.
TRozmiar RozmiarPodgladu(int szerokosc, int wysokosc) {
  if (szerokosc <= SzerokoscPodgladu) return {szerokosc, wysokosc};
  const std::int64_t h = Zaokraglij(static_cast<long double>(wysokosc) * SzerokoscPodgladu / szerokosc);
  return {SzerokoscPodgladu, static_cast<int>(std::max<std::int64_t>(1, h))};
}

// ---------------------------------------------------------------- writer

bool TZapisBmp::Otworz(const QString& sciezka, int szerokosc, int wysokosc, int bity, const QList<QRgb>& paleta) {
  if (szerokosc <= 0 || wysokosc <= 0 || !(bity == 1 || bity == 8 || bity == 24 || bity == 32)) return false;
  if (bity <= 8 && paleta.size() > (1 << bity)) return false;
  plik_.setFileName(sciezka);
  if (!plik_.open(QIODevice::ReadWrite | QIODevice::Truncate | QIODevice::Unbuffered)) return false;
  const QByteArray n = NaglowekBmp(szerokosc, wysokosc, bity, paleta);
  poczatek_ = n.size();
  // Example: width 1001 at 1 bit needs 126 bytes of pixels, but krok_ = (1001 + 31) / 32 × 4 =
  // 128.
  krok_ = KrokWiersza(szerokosc, bity);
  bajty_ = BajtowWiersza(szerokosc, bity);
  wysokosc_ = wysokosc;
  // Wiersz overwrites only the first bajty_ bytes of this buffer, so the padding written to the
  // file stays zero.
  wiersz_ = QByteArray(static_cast<qsizetype>(krok_), '\0');
  // The file gets header plus every row before any row arrives, so Wiersz can seek to any slot. A
  // failed write or resize marks the writer failed.
  blad_ = plik_.write(n) != n.size() || !plik_.resize(poczatek_ + krok_ * wysokosc);
  return !blad_;
}

bool TZapisBmp::Wiersz(int r, const uchar* dane) {
  if (blad_ || r < 0 || r >= wysokosc_) return false;
  std::memcpy(wiersz_.data(), dane, static_cast<std::size_t>(bajty_));
  // Rows are numbered from the top but stored bottom-up. With wysokosc_ 100, row 0 goes to
  // poczatek_ + 99 × krok_ and row 99 goes right after the header.
  blad_ = !plik_.seek(poczatek_ + static_cast<std::int64_t>(wysokosc_ - 1 - r) * krok_) ||
          plik_.write(wiersz_) != wiersz_.size();
  return !blad_;
}

bool TZapisBmp::Zamknij() {
  if (!plik_.isOpen()) return !blad_;
  plik_.close();
  // A failure reported on close also counts, and any failure removes the file, so no partial copy
  // is left behind.
  if (plik_.error() != QFileDevice::NoError) blad_ = true;
  if (blad_) plik_.remove();
  return !blad_;
}

TZapisBmp::~TZapisBmp() {
  if (plik_.isOpen()) {
    plik_.close();
    plik_.remove();  // never finished
  }
}

// ---------------------------------------------------------------- reader

bool TKopiaBmp::Otworz(const QString& sciezka) {
  if (!OtworzDoOdczytu(plik_, sciezka)) return false;
  const std::int64_t rozmiar = plik_.size();
  // These 26 bytes cover the file header and the info-header size at byte 14, the only fields read
  // before the next check.
  if (rozmiar < kNaglowekPliku + 12) return false;
  mapa_ = plik_.map(0, rozmiar);
  if (!mapa_) return false;
  const uchar* p = mapa_;
  if (p[0] != 'B' || p[1] != 'M') return false;
  const std::uint32_t poczatek = Czytaj32(p + 10);
  const uchar* i = p + kNaglowekPliku;
  const std::uint32_t rozmiarInfo = Czytaj32(i);
  if (rozmiarInfo < kNaglowekInfo || kNaglowekPliku + static_cast<std::int64_t>(rozmiarInfo) > rozmiar) return false;
  const auto szer = static_cast<std::int32_t>(Czytaj32(i + 4));
  const auto wys = static_cast<std::int32_t>(Czytaj32(i + 8));
  const int bity = Czytaj16(i + 14);
  const std::uint32_t kompresja = Czytaj32(i + 16);
  std::uint32_t kolory = Czytaj32(i + 32);
  // A negative height means rows stored top-down. INT32_MIN is refused because its negation does
  // not fit.
  if (szer <= 0 || wys == 0 || wys == INT32_MIN || Czytaj16(i + 12) != 1) return false;
  if (!(bity == 1 || bity == 4 || bity == 8 || bity == 24 || bity == 32)) return false;
  if (kompresja == 3) {
    // Bit fields (right after the 40-byte part of any info header): only the
    // usual 8-8-8 layout of 32-bit pixels reads as B, G, R, A.
    const std::int64_t maski = kNaglowekPliku + kNaglowekInfo;
    if (bity != 32 || maski + 12 > rozmiar) return false;
    if (Czytaj32(p + maski) != 0x00FF0000u || Czytaj32(p + maski + 4) != 0x0000FF00u ||
        Czytaj32(p + maski + 8) != 0x000000FFu)
      return false;
  } else if (kompresja != 0) {
    return false;
  }
  szer_ = szer;
  wys_ = wys < 0 ? -wys : wys;
  gornaPierwsza_ = wys < 0;
  bity_ = bity;
  krok_ = KrokWiersza(szer_, bity_);
  // The pixel data must fit between their offset and the end of the file, because Wiersz and Dane
  // read there without further checks.
  if (poczatek > rozmiar || krok_ * wys_ > rozmiar - poczatek) return false;
  if (bity_ <= 8) {
    const std::uint32_t maks = 1u << bity_;
    if (kolory == 0 || kolory > maks) kolory = maks;
    const std::int64_t paletaOd = kNaglowekPliku + rozmiarInfo;
    paleta_ = QList<QRgb>(static_cast<qsizetype>(maks), qRgb(0, 0, 0));
    // Only entries lying before the pixel data are read; the rest stay black. paleta_ therefore
    // has 2^bity entries, covering any index a row can hold.
    for (std::uint32_t c = 0; c < kolory && paletaOd + 4 * (c + 1) <= poczatek; ++c) {
      const uchar* k = p + paletaOd + 4 * c;
      paleta_[c] = qRgb(k[2], k[1], k[0]);
    }
  }
  dane_ = p + poczatek;
  return true;
}

QByteArray TKopiaBmp::Naglowek() const {
  return QByteArray(reinterpret_cast<const char*>(mapa_), static_cast<qsizetype>(dane_ - mapa_));
}

TKopiaBmp::~TKopiaBmp() {
  if (mapa_) plik_.unmap(mapa_);
}

// ---------------------------------------------------------------- mapped copies

namespace {

struct TMapa {
  QString Sciezka;
  qint64 Rozmiar = 0;
  QDateTime Zmiana;
  // Shared ownership: a caller still holding the copy keeps the file mapped after its entry is
  // evicted.
  std::shared_ptr<const TKopiaBmp> Kopia;
};

constexpr std::size_t kMap = 8;

std::vector<TMapa>& Mapy() {
  static std::vector<TMapa> mapy;  // most recently used last
  return mapy;
}

// Drops a path's cached mapping so that the next MapaKopii maps the file anew.
void Zapomnij(const QString& sciezka) {
  auto& m = Mapy();
  m.erase(std::remove_if(m.begin(), m.end(), [&](const TMapa& x) { return x.Sciezka == sciezka; }), m.end());
}

}  // namespace

// A hit needs the file to exist with the recorded size and modification time; the entry then moves
// to the end of the list, the most recent place. An entry whose file has changed is dropped, and
// the file is mapped again below.
std::shared_ptr<const TKopiaBmp> MapaKopii(const QString& sciezka) {
  const QFileInfo fi(sciezka);
  auto& m = Mapy();
  auto it = std::find_if(m.begin(), m.end(), [&](const TMapa& x) { return x.Sciezka == sciezka; });
  if (it != m.end()) {
    if (fi.exists() && fi.size() == it->Rozmiar && fi.lastModified() == it->Zmiana) {
      TMapa x = std::move(*it);
      m.erase(it);
      m.push_back(std::move(x));
      return m.back().Kopia;
    }
    m.erase(it);
  }
  auto k = std::make_shared<TKopiaBmp>();
  if (!fi.exists() || !k->Otworz(sciezka)) return nullptr;
  // When the list is full, the front entry, the one used longest ago, is evicted.
  if (m.size() >= kMap) m.erase(m.begin());
  m.push_back({sciezka, fi.size(), fi.lastModified(), k});
  return k;
}

// ---------------------------------------------------------------- inversion

namespace {

// Rows are read from the mapping of the old file while QSaveFile writes the new one. commit
// replaces the file only after every row has been read, and a failure before that leaves the old
// file in place.
bool OdwrocPlik(const QString& sciezka) {
  TKopiaBmp k;
  if (!k.Otworz(sciezka)) return false;
  QByteArray naglowek = k.Naglowek();
  const bool paleta = k.Bity() <= 8;
  if (paleta) {
    // The palette follows the info header: the complement of every entry.
    const std::uint32_t rozmiarInfo = Czytaj32(reinterpret_cast<const uchar*>(naglowek.constData()) + kNaglowekPliku);
    // Palette entries run from the end of the info header to the pixel data, 4 bytes each. Only B,
    // G and R are complemented, so (0, 0, 0) becomes (255, 255, 255).
    for (qsizetype o = kNaglowekPliku + rozmiarInfo; o + 4 <= naglowek.size(); o += 4)
      for (int b = 0; b < 3; ++b) naglowek[o + b] = static_cast<char>(~static_cast<uchar>(naglowek[o + b]));
  }
  QSaveFile plik(sciezka);
  if (!plik.open(QIODevice::WriteOnly) || plik.write(naglowek) != naglowek.size()) return false;
  QByteArray wiersz(static_cast<qsizetype>(k.Krok()), '\0');
  // Rows in file order: the layout (bottom-up or not) stays as it was.
  const int kanaly = k.Bity() / 8;
  for (int r = 0; r < k.Wysokosc(); ++r) {
    auto* c = reinterpret_cast<uchar*>(wiersz.data());
    std::memcpy(c, k.Dane() + static_cast<std::int64_t>(r) * k.Krok(), static_cast<std::size_t>(k.Krok()));
    // Palette images keep their indexes, since the complemented palette already inverts every
    // pixel. In 32-bit pixels the alpha byte is left as it was.
    if (!paleta)
      for (std::int64_t i = 0; i < k.Szerokosc(); ++i)
        for (int b = 0; b < 3; ++b) c[i * kanaly + b] = static_cast<uchar>(~c[i * kanaly + b]);
    if (plik.write(wiersz) != wiersz.size()) return false;
  }
  return plik.commit();
}

}  // namespace

bool OdwrocKopie(const TRaster& r) {
  Zapomnij(r.KopiaPelna);
  Zapomnij(r.KopiaPodgladu);
  bool ok = OdwrocPlik(r.KopiaPelna);
  // The reduced copy is inverted even when the full one failed, because the call stands left of
  // &&. ok stays true only when every file was written.
  if (r.KopiaPodgladu != r.KopiaPelna) ok = OdwrocPlik(r.KopiaPodgladu) && ok;
  return ok;
}

// ---------------------------------------------------------------- folder

struct TKatalogKopii::TDane {
  std::unique_ptr<QTemporaryDir> Katalog;
  std::unique_ptr<QLockFile> Blokada;
  // Proba is set on the first Sciezka call, so the folder is attempted once per run even when that
  // attempt fails. Licznik numbers the copies.
  bool Proba = false;
  int Licznik = 0;
};

namespace {

const QString kBlokada = QStringLiteral("blokada");
const QString kPrefiks = QStringLiteral("rastry-");

QString Baza() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/Kartum/Planora");
}

// Folders of runs that ended without removing theirs: nobody holds their lock.
// A folder younger than a minute may belong to a run that is just starting.
void UsunPorzucone(const QString& baza, const QString& wlasny) {
  const QDir d(baza);
  const QDateTime granica = QDateTime::currentDateTimeUtc().addSecs(-60);
  for (const QFileInfo& f : d.entryInfoList({kPrefiks + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (f.absoluteFilePath() == wlasny || f.lastModified().toUTC() > granica) continue;
    QLockFile blokada(f.absoluteFilePath() + QLatin1Char('/') + kBlokada);
    // tryLock(0) does not wait. A folder whose lock is held is left alone; only a folder whose
    // lock can be taken is unlocked and removed.
    blokada.setStaleLockTime(0);
    if (!blokada.tryLock(0)) continue;
    blokada.unlock();
    QDir(f.absoluteFilePath()).removeRecursively();
  }
}

}  // namespace

TKatalogKopii::TKatalogKopii() : d_(std::make_unique<TDane>()) {}

TKatalogKopii::~TKatalogKopii() {
  // The lock goes first: it lives in the folder that is removed next.
  d_->Blokada.reset();
  d_->Katalog.reset();
}

// The folder is kept only once its lock is taken, and old folders are cleaned only after that. An
// empty result means the first attempt failed.
QString TKatalogKopii::Sciezka() {
  if (!d_->Proba) {
    d_->Proba = true;
    const QString baza = Baza();
    if (QDir().mkpath(baza)) {
      auto k = std::make_unique<QTemporaryDir>(baza + QLatin1Char('/') + kPrefiks + QStringLiteral("XXXXXX"));
      if (k->isValid()) {
        auto b = std::make_unique<QLockFile>(k->filePath(kBlokada));
        b->setStaleLockTime(0);
        if (b->tryLock(0)) {
          d_->Blokada = std::move(b);
          d_->Katalog = std::move(k);
          UsunPorzucone(baza, d_->Katalog->path());
        }
      }
    }
  }
  return d_->Katalog ? d_->Katalog->path() : QString();
}

QString TKatalogKopii::NowaKopia() {
  const QString k = Sciezka();
  if (k.isEmpty()) return {};
  // Copies are named by the bare counter: 1, 2, 3 and so on.
  return k + QLatin1Char('/') + QString::number(++d_->Licznik);
}

TKatalogKopii& KatalogKopii() {
  // Built on the first call and destroyed at program exit, which releases the lock and removes the
  // folder with any copies still in it.
  static TKatalogKopii katalog;
  return katalog;
}

// Mappings are forgotten before the files go. The reduced copy is removed only when it is a
// separate file, and empty paths are skipped.
void UsunKopie(const TRaster& r) {
  Zapomnij(r.KopiaPelna);
  Zapomnij(r.KopiaPodgladu);
  if (!r.KopiaPelna.isEmpty()) QFile::remove(r.KopiaPelna);
  if (!r.KopiaPodgladu.isEmpty() && r.KopiaPodgladu != r.KopiaPelna) QFile::remove(r.KopiaPodgladu);
}

}  // namespace planora
