// The navigation tools of the view (zoom in, zoom out, zoom window, drag pan,
// pan by vector, fit) on the tool host: each suspends the active tool and
// resumes it when it ends.
#include "edit/narzedzia.h"

#include "model/dokument.h"

namespace planora {

// --------------------------------------------------------------- navigation

void TNarzedzia::StartNawigacji(int id, TSloty s, const QString&) {
  ZawiesNarzedzie();
  UkryjPodglad();
  Nawigacja = id;
  PrzesuwanieTrwale = false;
  pierwszyRog_ = false;
  if (!s.Move) s.Move = [this](const TMysz& m) { PokazWspolrzedne(m.Kolumna, m.Wiersz); };
  Sloty = std::move(s);
  ekran_.KursorReki(id == nzPrzesun);
}

void TNarzedzia::ZakonczNawigacje() {
  podglad_.Ukryj(bitmapa_);
  ekran_.Pokaz();
  Nawigacja = nzBrak;
  PrzesuwanieTrwale = false;
  pierwszyRog_ = false;
  ekran_.KursorReki(false);
  WznowNarzedzie();
}

void TNarzedzia::ZacznijPrzeciaganie(const TMysz& m) {
  const bool zNarzedziaPrzesun = Nawigacja == nzPrzesun && m.Przycisk == TPrzycisk::Lewy;
  if (!zNarzedziaPrzesun) {
    ZawiesNarzedzie();
    UkryjPodglad();
    pierwszyRog_ = false;
  }
  ciagnie_ = true;
  przyciskCiagniecia_ = m.Przycisk;
  startK_ = m.Kolumna;
  startW_ = m.Wiersz;
  dx_ = dy_ = 0;
  ekran_.KursorReki(true);
  TSloty s;
  s.Move = [this](const TMysz& r) {
    dx_ = r.Kolumna - startK_;
    dy_ = r.Wiersz - startW_;
    ekran_.Przesuniecie(dx_, dy_);
    PokazWspolrzedne(r.Kolumna, r.Wiersz);
  };
  s.Up = [this](const TMysz& r) {
    if (r.Przycisk != przyciskCiagniecia_) return;
    dx_ = r.Kolumna - startK_;
    dy_ = r.Wiersz - startW_;
    ciagnie_ = false;
    bitmapa_.fill(QColor(Dokument().Opcje.KolorTla & 0xFF, (Dokument().Opcje.KolorTla >> 8) & 0xFF,
                         (Dokument().Opcje.KolorTla >> 16) & 0xFF));
    widok_.PrzesunOPiksele(dx_, dy_);
    ekran_.Przesuniecie(0, 0);
    Przerysuj();
    if (PrzesuwanieTrwale && r.Przycisk == TPrzycisk::Lewy) {
      Przesun();  // the pan tool stays for further drags
      return;
    }
    ZakonczNawigacje();
  };
  Sloty = std::move(s);
}

void TNarzedzia::Powieksz() {
  TSloty s;
  s.Down = [this](const TMysz& m) {
    if (m.Przycisk == TPrzycisk::Prawy) return ZakonczNawigacje();
    if (m.Przycisk != TPrzycisk::Lewy) return;
    widok_.PowiekszKlik(m.Kolumna, m.Wiersz);
    Przerysuj();
  };
  StartNawigacji(nzPowieksz, std::move(s));
}

void TNarzedzia::Pomniejsz() {
  TSloty s;
  s.Down = [this](const TMysz& m) {
    if (m.Przycisk == TPrzycisk::Prawy) return ZakonczNawigacje();
    if (m.Przycisk != TPrzycisk::Lewy) return;
    widok_.PomniejszKlik(m.Kolumna, m.Wiersz);
    Przerysuj();
  };
  StartNawigacji(nzPomniejsz, std::move(s));
}

void TNarzedzia::PowiekszOkno() {
  TSloty s;
  s.Down = [this](const TMysz& m) {
    if (m.Przycisk == TPrzycisk::Prawy) return ZakonczNawigacje();
    if (m.Przycisk != TPrzycisk::Lewy) return;
    if (!pierwszyRog_) {
      pierwszyRog_ = true;
      rogK_ = m.Kolumna;
      rogW_ = m.Wiersz;
      return;
    }
    podglad_.Ukryj(bitmapa_);
    pierwszyRog_ = false;
    widok_.PowiekszOkno(rogK_, rogW_, m.Kolumna, m.Wiersz);
    Przerysuj();
  };
  s.Move = [this](const TMysz& m) {
    PokazWspolrzedne(m.Kolumna, m.Wiersz);
    if (!pierwszyRog_) return;
    const QRect r = QRect(QPoint(rogK_, rogW_), QPoint(m.Kolumna, m.Wiersz)).normalized();
    QPen p(Qt::black, 1, Qt::SolidLine);
    p.setCosmetic(true);
    PokazPodglad([r](QPainter& pt) { pt.drawRect(r.adjusted(0, 0, -1, -1).normalized()); }, p);
  };
  StartNawigacji(nzPowiekszOkno, std::move(s));
}

void TNarzedzia::Przesun() {
  TSloty s;
  s.Down = [this](const TMysz& m) {
    if (m.Przycisk == TPrzycisk::Prawy) return ZakonczNawigacje();
    if (m.Przycisk == TPrzycisk::Lewy) ZacznijPrzeciaganie(m);
  };
  StartNawigacji(nzPrzesun, std::move(s));
  PrzesuwanieTrwale = true;
}

void TNarzedzia::PrzesunOWektor() {
  TSloty s;
  s.Down = [this](const TMysz& m) {
    if (m.Przycisk == TPrzycisk::Prawy) return ZakonczNawigacje();
    if (m.Przycisk != TPrzycisk::Lewy) return;
    if (!pierwszyRog_) {
      pierwszyRog_ = true;
      rogK_ = m.Kolumna;
      rogW_ = m.Wiersz;
      return;
    }
    podglad_.Ukryj(bitmapa_);
    pierwszyRog_ = false;
    widok_.PrzesunOWektor(rogK_, rogW_, m.Kolumna, m.Wiersz);
    Przerysuj();
  };
  s.Move = [this](const TMysz& m) {
    PokazWspolrzedne(m.Kolumna, m.Wiersz);
    if (!pierwszyRog_) return;
    const QPoint a(rogK_, rogW_), b(m.Kolumna, m.Wiersz);
    QPen p(Qt::black, std::max(1, Dokument().BiezacaGrubosc), Qt::SolidLine, Qt::FlatCap);
    p.setCosmetic(true);
    PokazPodglad([a, b](QPainter& pt) { pt.drawLine(a, b); }, p);
  };
  StartNawigacji(nzPrzesunWektor, std::move(s));
}

void TNarzedzia::Calosc() {
  UkryjPodglad();
  widok_.Calosc(Dokument().UstalZakresRysunku());
  Przerysuj();
}

}  // namespace planora
