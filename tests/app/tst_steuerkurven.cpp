// SPDX-License-Identifier: MIT
// The curves window: opened by F6 only when asked for, following the main
// window's year, currency and income, comparing a second year, saving PNG and
// SVG files of the requested size and copying the picture.
#include <sys/mount.h>
#include <sys/stat.h>

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QScreen>
#include <QXmlStreamReader>
#include <cerrno>
#include <cstdint>
#include <limits>
#include <vector>

#include "app/einstellungen/fensterlage.h"
#include "app/steuerkurven.h"
#include "app/svgmodul.h"
#include "fensterhilfe.h"
#include "selection/kurven.h"

using namespace rvest::app;

namespace selection = rvest::selection;

namespace {

// Whether a shared library whose file name starts so is mapped into this process.
bool Geladen(const QByteArray& name) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return false;
    return maps.readAll().contains('/' + name);
}

constexpr int J1996_97 = 1;
constexpr int J2010_12 = 11;
constexpr int J2024 = 23;

Steuerkurven* Kurvenfenster(const Thauptform& f) {
    return f.findChild<Steuerkurven*>("Steuerkurven");
}

// Back to the main window, as a click on it does. activateWindow would see
// the main window active already: its transient curves window has the focus.
bool AktiviereHauptfenster(Thauptform& f) {
    f.windowHandle()->requestActivate();
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == &f; });
}

// Opens the curves window with F6, as the user does, and waits for it.
Steuerkurven* OeffneMitF6(Thauptform& f) {
    if (!AktiviereHauptfenster(f)) return nullptr;
    Druecke(Qt::Key_F6);
    Steuerkurven* k = Kurvenfenster(f);
    if (!k || !QTest::qWaitForWindowExposed(k)) return nullptr;
    return k;
}

// The texts a painting draws, each with the start of its baseline and its
// width, on a paint device that draws nothing else: where every text of the
// picture stands, as the screen, the PNG and the SVG get it.
class Textaufnahme : public QPaintDevice {
public:
    struct Text {
        QString text;
        QPointF ort;
        double breite;
    };

    explicit Textaufnahme(QSize groesse) : groesse_(groesse), motor_(texte) {}
    QPaintEngine* paintEngine() const override { return &motor_; }

    std::vector<Text> texte;

protected:
    int metric(PaintDeviceMetric frage) const override {
        switch (frage) {
            case PdmWidth:
                return groesse_.width();
            case PdmHeight:
                return groesse_.height();
            case PdmWidthMM:
                return qRound(groesse_.width() * 25.4 / 96);
            case PdmHeightMM:
                return qRound(groesse_.height() * 25.4 / 96);
            case PdmNumColors:
                return std::numeric_limits<int>::max();
            case PdmDepth:
                return 32;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return qRound(devicePixelRatioFScale());
            default:  // the resolutions
                return 96;
        }
    }

private:
    class Motor : public QPaintEngine {
    public:
        explicit Motor(std::vector<Text>& texte) : texte_(texte) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawTextItem(const QPointF& ort, const QTextItem& text) override {
            texte_.push_back({text.text(), painter()->transform().map(ort), text.width()});
        }
        Type type() const override { return User; }

    private:
        std::vector<Text>& texte_;
    };

    QSize groesse_;
    mutable Motor motor_;
};

}  // namespace

class TestSteuerkurven : public QObject {
    Q_OBJECT

private slots:
    void ersteF6ErzeugtFenster();
    void folgtDemHauptfenster_data();
    void folgtDemHauptfenster();
    void neueAchseBeiGrossemEinkommen();
    void vergleichsjahr();
    void gesamtbelastung_data();
    void gesamtbelastung();
    void fuerZehnProzentWieImHauptfenster_data();
    void fuerZehnProzentWieImHauptfenster();
    void svgModulErstBeimSpeichern();
    void speichern_data();
    void speichern();
    void speichernFehlschlag();
    void gestoertesSpeichern_data();
    void gestoertesSpeichern();
    void plattenVoll_data();
    void plattenVoll();
    void endungVorDerFrage_data();
    void endungVorDerFrage();
    void svgModulFehlt_data();
    void svgModulFehlt();
    void lageAufDemBildschirm_data();
    void lageAufDemBildschirm();
    void kopierenMitStrgC();
    void zeigerZeigtWerte();
    void texteImFeld_data();
    void texteImFeld();
    void hauptfensterSchliessenBeendet();
    void lageImEinstellungsdatei();
    void grenzhinweisBeiOffenenKurven();
};

// Nothing of the window exists at start-up; the first F6 creates it at its
// initial size, Escape closes it, and a second F6 brings the same window back.
void TestSteuerkurven::ersteF6ErzeugtFenster() {
    Thauptform f;
    QVERIFY(Starte(f));
    QVERIFY(!Kurvenfenster(f));
    Steuerkurven* k = OeffneMitF6(f);
    QVERIFY(k);
    QVERIFY(k->isWindow());
    QCOMPARE(k->size(), Steuerkurven::Anfangsgroesse);
    const QString jahr = Kurvenbild::Jahrestext(f.jahrIndex());
    QCOMPARE(k->windowTitle(), QStringLiteral("Steuerkurven ") + jahr);
    QCOMPARE(k->vorschlagsname(), QStringLiteral("Steuerkurven-") + jahr + ".png");
    QCOMPARE(Teil<QComboBox>(*k, "Vergleichsjahr")->currentText(), QStringLiteral("keins"));

    QVERIFY(QTest::qWaitForWindowActive(k));
    QTest::keyClick(k, Qt::Key_Escape);
    QVERIFY(!k->isVisible());
    QCOMPARE(OeffneMitF6(f), k);
    QVERIFY(k->isVisible());
    QCOMPARE(f.findChildren<Steuerkurven*>().size(), 1);
}

void TestSteuerkurven::folgtDemHauptfenster_data() {
    QTest::addColumn<int>("jahrIndex");
    QTest::addColumn<bool>("dmEingabe");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<double>("einkommen");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QStringList>("markentexte");

    // The marginal rates by hand from the zone formulas, over 1,000 euro
    // (1,080 DM) around the stepped income. 2026: 8,835 euro from zone 2;
    // 9,003 - 8,669 over 44,500..45,500: 33.4 % (the slope itself 33.39 %).
    // 2024 as amended at 12,345 euro: T = 81, (159 - 8) over 11,845..12,845:
    // 15.1 %. 2010..12 starts taxing at 8,005 euro: 14 %
    // over its first 100 euro.
    const int neuestes = selection::NeuestesJahr().index;
    QTest::newRow("newest year") << neuestes << false << "45000" << 45000.0 << "Steuerkurven 2026"
                                 << QStringList{"Einkommen 45.000 €", "Steuer 8.835 €",
                                                "Durchschnittssatz 19,6 %",
                                                "Grenzsteuersatz 33,4 %"};
    QTest::newRow("2024, the entry's own rounding")
        << J2024 << false << "12345,5" << 12345.5 << "Steuerkurven 2024"
        << QStringList{"Einkommen 12.346 €", "Steuer 81 €", "Durchschnittssatz 0,7 %",
                       "Grenzsteuersatz 15,1 %"};
    QTest::newRow("2010..12") << J2010_12 << false << "8005" << 8005.0 << "Steuerkurven 2010..12"
                              << QStringList{"Einkommen 8.005 €", "Steuer 0 €",
                                             "Durchschnittssatz 0,0 %", "Grenzsteuersatz 14,0 %"};
    // 30,000 euro are 58,674 DM, stepped 58,644 DM; 371 DM more tax over
    // 58,104..59,184 DM
    QTest::newRow("1996+97 euro entry")
        << J1996_97 << false << "30000" << 30000.0 << "Steuerkurven 1996+97"
        << QStringList{"Einkommen 30.000 €", "Steuer 7.135,59 €", "Durchschnittssatz 23,8 %",
                       "Grenzsteuersatz 34,4 %"};
    // stepped 29,970 DM; 313 DM more tax over 29,430..30,510 DM
    QTest::newRow("1996+97 DM entry")
        << J1996_97 << true << "30000" << 30000.0 << "Steuerkurven 1996+97"
        << QStringList{"Einkommen 30.000 DM", "Steuer 4.921 DM", "Durchschnittssatz 16,4 %",
                       "Grenzsteuersatz 29,0 %"};
}

// A year chosen in the main window retitles the window and redraws it; a
// typed income moves the marker, whose figures are the recalculation's.
void TestSteuerkurven::folgtDemHauptfenster() {
    QFETCH(int, jahrIndex);
    QFETCH(bool, dmEingabe);
    QFETCH(QString, getippt);
    QFETCH(double, einkommen);
    QFETCH(QString, titel);
    QFETCH(QStringList, markentexte);

    Thauptform f;
    QVERIFY(Starte(f));
    Steuerkurven* k = OeffneMitF6(f);
    QVERIFY(k);
    QVERIFY(AktiviereHauptfenster(f));
    KlickeJahrImMenue(f, jahrIndex);
    if (dmEingabe) QTest::mouseClick(Teil<QToolButton>(f, "EuBtn"), Qt::LeftButton);
    QCOMPARE(k->windowTitle(), titel);
    Tippe(f, getippt);

    const Kurvenbild& bild = k->bild();
    QCOMPARE(bild.jahr(), jahrIndex);
    const auto marke = bild.marke();
    QVERIFY(marke);
    QCOMPARE(marke->einkommen, einkommen);
    const auto ergebnis = selection::BerechneErgebnis(einkommen, jahrIndex, !dmEingabe);
    QCOMPARE(marke->grundSteuer, ergebnis->GrundBetrag);
    // beside the curve's slope, the main window's rate for an income 10 %
    // higher, named apart
    QStringList mitFenstersatz = markentexte;
    mitFenstersatz[3] +=
        QStringLiteral(", für +10 %: ") +
        Ergebnisse(f)[rvest::calc::ErgebnisPosition("basic_marginal_rate")].chopped(1) +
        QStringLiteral(" %");
    QCOMPARE(bild.markentexte(), mitFenstersatz);
    // the tax as the main window shows it
    QVERIFY(markentexte[1].startsWith(QStringLiteral("Steuer ") + Ergebnisse(f)[0] + " "));
    // the curves are this year's, over an axis in the entry's currency
    const double bis = bild.einkommensachse().maximum;
    QCOMPARE(bis, selection::Einkommensachse(einkommen, dmEingabe).maximum);
    QCOMPARE(bild.kurve(), selection::Kurve({.jahrIndex = jahrIndex, .euroEingabe = !dmEingabe}, 0,
                                            bis, bis / Kurvenbild::Punktzahl));
}

// An income beyond two thirds of the axis lengthens it; the curves follow.
void TestSteuerkurven::neueAchseBeiGrossemEinkommen() {
    Thauptform f;
    QVERIFY(Starte(f));
    Steuerkurven* k = OeffneMitF6(f);
    QVERIFY(k);
    QVERIFY(AktiviereHauptfenster(f));
    Tippe(f, "80000");
    QCOMPARE(k->bild().einkommensachse().maximum, 120000.0);
    EingabeVon(f)->setValue(800000);  // as the calculator gives it
    QCOMPARE(k->bild().einkommensachse().maximum, 1200000.0);
    QCOMPARE(k->bild().kurve().back().einkommen, 1200000.0);
    QCOMPARE(k->bild().marke()->einkommen, 800000.0);
}

// "keins" by default; a chosen year adds its curves on the same axis.
void TestSteuerkurven::vergleichsjahr() {
    Thauptform f;
    QVERIFY(Starte(f));
    Steuerkurven* k = OeffneMitF6(f);
    QVERIFY(k);
    auto* wahl = Teil<QComboBox>(*k, "Vergleichsjahr");
    QCOMPARE(wahl->count(), static_cast<int>(selection::Steuerjahre().size()) + 1);
    QCOMPARE(wahl->itemText(1), QStringLiteral("1995"));
    QCOMPARE(wahl->itemText(2), QStringLiteral("1996+97"));
    QVERIFY(k->bild().vergleichskurve().empty());

    wahl->setCurrentIndex(wahl->findText("2024"));
    QCOMPARE(k->bild().vergleichsjahr(), J2024);
    const double bis = k->bild().einkommensachse().maximum;
    QCOMPARE(k->bild().vergleichskurve(),
             selection::Vergleichskurve(f.sitzung().eingaben(), J2024, 0, bis,
                                        bis / Kurvenbild::Punktzahl));
    QCOMPARE(k->windowTitle(),
             QStringLiteral("Steuerkurven ") + Kurvenbild::Jahrestext(f.jahrIndex()));

    k->setzeVergleichsjahr(Kurvenbild::KeinVergleich);
    QCOMPARE(wahl->currentText(), QStringLiteral("keins"));
    QVERIFY(k->bild().vergleichskurve().empty());
}

void TestSteuerkurven::gesamtbelastung_data() {
    QTest::addColumn<int>("kirchensteuer");
    QTest::addColumn<QString>("legende");
    QTest::newRow("none") << 0 << "Gesamtbelastung Grundtabelle (mit Soli)";
    QTest::newRow("8 %") << 8 << "Gesamtbelastung Grundtabelle (mit Soli und 8 % Kirchensteuer)";
    QTest::newRow("9 %") << 9 << "Gesamtbelastung Grundtabelle (mit Soli und 9 % Kirchensteuer)";
}

// The church tax given to the window goes into the whole burden's curves,
// the year's and the comparison year's, and the legend names it.
void TestSteuerkurven::gesamtbelastung() {
    QFETCH(int, kirchensteuer);
    QFETCH(QString, legende);
    const auto wahl = *rvest::calc::KirchensteuerNachProzent(kirchensteuer);
    Thauptform f;
    QVERIFY(Starte(f));
    Steuerkurven* k = OeffneMitF6(f);
    QVERIFY(k);
    QVERIFY(AktiviereHauptfenster(f));
    Tippe(f, "100000");
    k->setzeVergleichsjahr(J2024);
    selection::Eingaben eingaben = f.sitzung().eingaben();
    eingaben.kirchensteuer = rvest::calc::Kirchensteuer::Neun;  // a change back must redraw too
    k->setze(eingaben, QStringLiteral("€"));
    eingaben.kirchensteuer = wahl;
    k->setze(eingaben, QStringLiteral("€"));

    const Kurvenbild& bild = k->bild();
    QCOMPARE(bild.eingaben().kirchensteuer, wahl);
    const double bis = bild.einkommensachse().maximum;
    const double schritt = bis / Kurvenbild::Punktzahl;
    QCOMPARE(bild.kurve(), selection::Kurve(eingaben, 0, bis, schritt));
    QCOMPARE(bild.vergleichskurve(), selection::Vergleichskurve(eingaben, J2024, 0, bis, schritt));
    QCOMPARE(bild.marke()->gesamtMittSatz, selection::PunktBei(eingaben)->gesamtMittSatz);
    QCOMPARE(eingaben.eingabe, 100000.0);
    QVERIFY(bild.marke()->gesamtMittSatz > bild.marke()->grundMittSatz);
    QCOMPARE(bild.legendentext(Kurvenbild::Kurvenarten().back()), legende);
}

// Neither the main window nor the curves window loads Qt Svg: the first SVG
// save opens the module beside the program, and the module brings it in.
void TestSteuerkurven::svgModulErstBeimSpeichern() {
    Thauptform f;
    QVERIFY(Starte(f));
    Steuerkurven* k = OeffneMitF6(f);
    QVERIFY(k);
    QVERIFY(!Geladen("libQt6Svg.so"));
    QVERIFY(!Geladen("librvest-svg.so"));
    QTemporaryDir ordner;
    QCOMPARE(k->speichereSvg(ordner.filePath("kurven.svg"), QSize(640, 400)), std::nullopt);
    QVERIFY(Geladen("librvest-svg.so"));
    QVERIFY(Geladen("libQt6Svg.so"));
    QCOMPARE(QFileInfo(SvgModulName()).fileName(), QStringLiteral("librvest-svg.so"));
    QCOMPARE(SvgModulOrte().first(), QCoreApplication::applicationDirPath());
}

void TestSteuerkurven::speichern_data() {
    QTest::addColumn<QSize>("groesse");
    QTest::newRow("initial size") << QSize(640, 400);
    QTest::newRow("wide") << QSize(1200, 300);
    QTest::newRow("small") << QSize(300, 200);
}

// Both files have the requested size, and the PNG is the picture the
// window shows, not a blank page.
void TestSteuerkurven::speichern() {
    QFETCH(QSize, groesse);
    Thauptform f;
    QVERIFY(Starte(f));
    Steuerkurven* k = OeffneMitF6(f);
    QVERIFY(k);
    k->setzeVergleichsjahr(J2024);
    QTemporaryDir ordner;
    const QString png = ordner.filePath("kurven.png");
    const QString svg = ordner.filePath("kurven.svg");

    QCOMPARE(k->speicherePng(png, groesse), std::nullopt);
    const QImage gelesen(png);
    QCOMPARE(gelesen.size(), groesse);
    QCOMPARE(gelesen.convertToFormat(QImage::Format_RGB32), k->alsBild(groesse));
    QCOMPARE(QImage(png).pixelColor(0, 0), QColor(Qt::white));
    QVERIFY(gelesen.convertToFormat(QImage::Format_RGB32) != [&] {
        QImage leer(groesse, QImage::Format_RGB32);
        leer.fill(Qt::white);
        return leer;
    }());

    QCOMPARE(k->speichereSvg(svg, groesse), std::nullopt);
    QFile datei(svg);
    QVERIFY(datei.open(QIODevice::ReadOnly));
    const QByteArray inhalt = datei.readAll();
    // a whole XML document whose root is the drawing, with the curves in it
    QXmlStreamReader xml(inhalt);
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name(), QStringLiteral("svg"));
    const QXmlStreamAttributes wurzel = xml.attributes();
    QCOMPARE(wurzel.value("viewBox"),
             QStringLiteral("0 0 %1 %2").arg(groesse.width()).arg(groesse.height()));
    int linien = 0;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            xml.name() == QStringLiteral("polyline"))
            ++linien;
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // each curve of both years is one polyline at least
    QVERIFY(linien >= 2 * static_cast<int>(Kurvenbild::Kurvenarten().size()));
    // width and height in millimetres, at the 96 pixels per inch of the web
    const auto mm = [](QStringView wert) {
        return wert.endsWith(QStringLiteral("mm")) ? wert.chopped(2).toDouble() : -1.0;
    };
    QCOMPARE(qRound(mm(wurzel.value("width")) / 25.4 * 96), groesse.width());
    QCOMPARE(qRound(mm(wurzel.value("height")) / 25.4 * 96), groesse.height());
}

void TestSteuerkurven::speichernFehlschlag() {
    Thauptform f;
    QVERIFY(Starte(f));
    Steuerkurven* k = OeffneMitF6(f);
    QVERIFY(k);
    QTemporaryDir ordner;
    const QString fehlt = ordner.filePath("gibt-es-nicht/kurven");
    QCOMPARE(k->speicherePng(fehlt + ".png", QSize(640, 400)),
             QStringLiteral("Die Datei „%1.png“ konnte nicht geschrieben werden.").arg(fehlt));
    QCOMPARE(k->speichereSvg(fehlt + ".svg", QSize(640, 400)),
             QStringLiteral("Die Datei „%1.svg“ konnte nicht geschrieben werden.").arg(fehlt));
}

namespace {

// Failures of the calls that put a picture on the disk, as a full or broken
// disk gives them; each row picks one.
const rvest::einstellungen::Dateiaufrufe Stoerungen[] = {
    {[](int, const void*, size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    }},
    {::write,
     [](int) {
         errno = EIO;
         return -1;
     }},
    {::write, ::fsync,
     [](int fd) {
         ::close(fd);
         errno = EIO;
         return -1;
     }},
    {::write, ::fsync, ::close,
     [](const char*, const char*) {
         errno = EXDEV;
         return -1;
     }},
};

QByteArray Inhalt(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("<nicht lesbar>");
}

bool Anlegen(const QString& pfad, const QByteArray& inhalt) {
    QFile datei(pfad);
    return datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size();
}

QStringList Eintraege(const QString& ordner) {
    return QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

const QByteArray AltesBild("ein altes Bild, das bleiben muss");

}  // namespace

void TestSteuerkurven::gestoertesSpeichern_data() {
    QTest::addColumn<QString>("endung");
    QTest::addColumn<int>("stoerung");
    for (const char* endung : {"png", "svg"}) {
        const QString e = QString::fromLatin1(endung);
        QTest::newRow(qPrintable(e + ": Platte voll beim Schreiben")) << e << 0;
        QTest::newRow(qPrintable(e + ": Fehler beim Sichern")) << e << 1;
        QTest::newRow(qPrintable(e + ": Fehler beim Schließen")) << e << 2;
        QTest::newRow(qPrintable(e + ": Umbenennen misslingt")) << e << 3;
    }
}

// A picture that does not reach the disk in full leaves the old file byte for
// byte and nothing beside it, and says so; the same name is written when
// nothing fails.
void TestSteuerkurven::gestoertesSpeichern() {
    QFETCH(QString, endung);
    QFETCH(int, stoerung);
    Thauptform f;
    QVERIFY(Starte(f));
    Steuerkurven* k = OeffneMitF6(f);
    QVERIFY(k);
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("kurven.") + endung);
    QVERIFY(Anlegen(datei, AltesBild));
    const bool svg = endung == QLatin1String("svg");
    const auto speichere = [&](const rvest::einstellungen::Dateiaufrufe& aufrufe) {
        return svg ? k->speichereSvg(datei, QSize(640, 400), aufrufe)
                   : k->speicherePng(datei, QSize(640, 400), aufrufe);
    };

    QCOMPARE(speichere(Stoerungen[stoerung]),
             QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden.").arg(datei));
    QCOMPARE(Inhalt(datei), AltesBild);
    QCOMPARE(Eintraege(ordner.path()), QStringList{QFileInfo(datei).fileName()});

    QCOMPARE(speichere({}), std::nullopt);
    QVERIFY(Inhalt(datei).startsWith(svg ? QByteArray("<?xml") : QByteArray("\x89PNG")));
    QCOMPARE(Eintraege(ordner.path()), QStringList{QFileInfo(datei).fileName()});
}

void TestSteuerkurven::plattenVoll_data() {
    QTest::addColumn<QString>("endung");
    QTest::addColumn<bool>("neu");  // no old file: a new one must not be left cut short
    QTest::newRow("png über ein altes") << QStringLiteral("png") << false;
    QTest::newRow("svg über ein altes") << QStringLiteral("svg") << false;
    QTest::newRow("neues png") << QStringLiteral("png") << true;
    QTest::newRow("neues svg") << QStringLiteral("svg") << true;
}

// A real full disk: a small tmpfs of the test's own (as root), filled up. The
// box's message, the old file byte for byte, and no file cut short. Through a
// link to /dev/full, where every write fails, the same message and the
// device untouched.
void TestSteuerkurven::plattenVoll() {
    QFETCH(QString, endung);
    QFETCH(bool, neu);
    QTemporaryDir ordner;
    const QByteArray platte = QFile::encodeName(ordner.filePath(QStringLiteral("platte")));
    QVERIFY(QDir().mkpath(QFile::decodeName(platte)));
    if (mount("tmpfs", platte.constData(), "tmpfs", 0, "size=64k") != 0)
        QSKIP(qPrintable(QStringLiteral("cannot mount a tmpfs here: ") + qt_error_string(errno)));
    const auto aushaengen = qScopeGuard([&] { umount2(platte.constData(), MNT_DETACH); });
    const QString wurzel = QFile::decodeName(platte);
    const QString datei = wurzel + QStringLiteral("/kurven.") + endung;
    if (!neu) QVERIFY(Anlegen(datei, AltesBild));
    {
        QFile voll(wurzel + QStringLiteral("/fueller"));
        QVERIFY(voll.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(512, 'x');
        while (voll.write(block) == block.size()) {
        }
    }
    const QStringList vorher = Eintraege(wurzel);
    Thauptform f;
    QVERIFY(Starte(f));
    Steuerkurven* k = OeffneMitF6(f);
    QVERIFY(k);
    const bool svg = endung == QLatin1String("svg");
    const auto speichere = [&](const QString& wohin) {
        return svg ? k->speichereSvg(wohin, QSize(640, 400))
                   : k->speicherePng(wohin, QSize(640, 400));
    };
    const QString meldung = QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden.");

    QCOMPARE(speichere(datei), meldung.arg(datei));
    if (!neu) QCOMPARE(Inhalt(datei), AltesBild);
    QCOMPARE(Eintraege(wurzel), vorher);

    const QString verweis = ordner.filePath(QStringLiteral("voll.") + endung);
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), verweis));
    QCOMPARE(speichere(verweis), meldung.arg(verweis));
    QVERIFY(QFileInfo(verweis).isSymLink());
    struct stat geraet {};
    QCOMPARE(::stat("/dev/full", &geraet), 0);
    QVERIFY(S_ISCHR(geraet.st_mode));
}

void TestSteuerkurven::endungVorDerFrage_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("endung");
    QTest::newRow("png") << QStringLiteral("PNG-Bild (*.png)") << QStringLiteral("png");
    QTest::newRow("svg") << QStringLiteral("SVG-Grafik (*.svg)") << QStringLiteral("svg");
}

// A name typed without suffix gets the filter's before anything else: an
// existing file of that name is replaced only when the user agrees (here he
// does not), a missing one is written without a question.
void TestSteuerkurven::endungVorDerFrage() {
    QFETCH(QString, filter);
    QFETCH(QString, endung);
    Thauptform f;
    QVERIFY(Starte(f));
    Steuerkurven* k = OeffneMitF6(f);
    QVERIFY(k);
    QTemporaryDir ordner;
    const QString bild = ordner.filePath(QStringLiteral("bild"));
    const QString datei = bild + QStringLiteral(".") + endung;
    QVERIFY(Anlegen(datei, AltesBild));

    {
        Meldungen meldungen;  // answers every question with its Escape button: No
        k->speichereUnter(bild, filter);
        QCOMPARE(meldungen.gesehen.size(), 1);
        QCOMPARE(meldungen.gesehen[0].text,
                 QStringLiteral("„%1“ gibt es schon. Soll die Datei ersetzt werden?").arg(datei));
        QCOMPARE(meldungen.gesehen[0].knoepfe, QMessageBox::Yes | QMessageBox::No);
    }
    QCOMPARE(Inhalt(datei), AltesBild);

    QVERIFY(QFile::remove(datei));
    Meldungen meldungen;
    k->speichereUnter(bild, filter);
    QCOMPARE(meldungen.gesehen.size(), 0);
    QVERIFY(QFileInfo(datei).size() > 0);
    QCOMPARE(Eintraege(ordner.path()), QStringList{QFileInfo(datei).fileName()});
}

void TestSteuerkurven::svgModulFehlt_data() {
    QTest::addColumn<QByteArray>("modul");  // the file in the folder; "-": none
    QTest::addColumn<QString>("meldung");   // the message's start
    QTest::newRow("fehlt") << QByteArray("-")
                           << QStringLiteral(
                                  "SVG kann nicht geschrieben werden: "
                                  "librvest-svg.so fehlt in ");
    QTest::newRow("beschädigt") << QByteArray("kein Modul")
                                << QStringLiteral(
                                       "SVG kann nicht geschrieben werden: "
                                       "librvest-svg.so ist vorhanden, aber beschädigt (");
}

// The box tells a missing module from one that is there but broken.
void TestSteuerkurven::svgModulFehlt() {
    QFETCH(QByteArray, modul);
    QFETCH(QString, meldung);
    QTemporaryDir ordner;
    if (modul != "-") QVERIFY(Anlegen(ordner.filePath(SvgModulName()), modul));
    const SvgModulStand stand = SucheSvgModul({ordner.path()});
    QVERIFY(!stand.schreiber);
    QVERIFY2(stand.fehler.startsWith(meldung), qPrintable(stand.fehler));
    // where the module works, it is found
    QVERIFY(SucheSvgModul({ordner.path(), QCoreApplication::applicationDirPath()}).schreiber);
}

void TestSteuerkurven::lageAufDemBildschirm_data() {
    QTest::addColumn<QByteArray>("abschnitt");
    QTest::newRow("riesig") << QByteArray("links=0\noben=0\nbreite=99999999\nhoehe=99999999\n");
    QTest::newRow("breiter als der Bildschirm")
        << QByteArray("links=300\noben=100\nbreite=5000\nhoehe=300\n");
    QTest::newRow("links und oben davor")
        << QByteArray("links=-4000\noben=-300\nbreite=500\nhoehe=300\n");
    QTest::newRow("rechts unten dahinter")
        << QByteArray("links=70000\noben=70000\nbreite=500\nhoehe=300\n");
    QTest::newRow("so hoch, wie eine Zahl sein kann")
        << QByteArray("links=0\noben=0\nbreite=640\nhoehe=2147483647\n");
    QTest::newRow("die Ecken der Zahlen")
        << QByteArray("links=-2147483648\noben=2147483647\nbreite=2147483647\nhoehe=1\n");
    // the last of duplicated keys counts, in a section given twice as well
    QTest::newRow("doppelte Schlüssel") << QByteArray(
        "links=100\noben=100\nbreite=640\nhoehe=400\nlinks=0\noben=0\n"
        "[Steuerkurven]\nhoehe=2147483647\nbreite=2147483647\n");
}

// Whatever place the file remembers, the window opens on the available area
// of the screen, no larger than it and with its whole frame on it, Escape
// closes it, and the place it saves lies on the screen as well. Run on a
// virtual X server with a window manager as well (check-fensterrahmen),
// which frames the window only after it is shown, as desktops do.
void TestSteuerkurven::lageAufDemBildschirm() {
    QFETCH(QByteArray, abschnitt);
    namespace einstellungen = rvest::einstellungen;
    const QString datei = einstellungen::Einstellungspfad();
    QVERIFY(QDir().mkpath(QFileInfo(datei).absolutePath()));
    QVERIFY(Anlegen(datei, "[Steuerkurven]\n" + abschnitt));
    const auto aufraeumen = qScopeGuard([&] { QFile::remove(datei); });
    const QRect verfuegbar = QGuiApplication::primaryScreen()->availableGeometry();
    Thauptform f;
    QVERIFY(Starte(f));
    Steuerkurven* k = OeffneMitF6(f);
    QVERIFY(k);
    // both platforms the tests run on frame the window, one of them late
    QVERIFY(QTest::qWaitFor([&] { return k->frameGeometry() != k->geometry(); }));
    QVERIFY2(verfuegbar.contains(k->frameGeometry()),
             qPrintable(QStringLiteral("%5,%6 %7x%8: %1,%2 %3x%4")
                            .arg(k->frameGeometry().x())
                            .arg(k->frameGeometry().y())
                            .arg(k->frameGeometry().width())
                            .arg(k->frameGeometry().height())
                            .arg(verfuegbar.x())
                            .arg(verfuegbar.y())
                            .arg(verfuegbar.width())
                            .arg(verfuegbar.height())));

    QVERIFY(QTest::qWaitForWindowActive(k));
    // Under a window manager on a busy machine the close may still be on
    // its way through the X server when keyClick returns, and a key that
    // came while the manager was still handing the focus over can be lost:
    // Escape again where the window still stands after a while (what a
    // user would do), three times at most.
    for (int versuch = 0; versuch < 3 && k->isVisible(); ++versuch) {
        QTest::keyClick(k, Qt::Key_Escape);
        if (QTest::qWaitFor([&] { return !k->isVisible(); }, 10000)) break;
    }
    QVERIFY(!k->isVisible());
    const auto gemerkt = einstellungen::LeseKurvenfensterlage(datei);
    QVERIFY(gemerkt);
    QVERIFY(
        verfuegbar.contains(QRect(gemerkt->links, gemerkt->oben, gemerkt->breite, gemerkt->hoehe)));
}

// Ctrl+C in the curves window copies the picture at the drawing's size; in
// the main window the key stays the main window's.
void TestSteuerkurven::kopierenMitStrgC() {
    Thauptform f;
    QVERIFY(Starte(f));
    Steuerkurven* k = OeffneMitF6(f);
    QVERIFY(k);
    QVERIFY(QTest::qWaitForWindowActive(k));
    QApplication::clipboard()->clear();
    QTest::keyClick(k, Qt::Key_C, Qt::ControlModifier);
    const QImage kopiert = QApplication::clipboard()->image();
    const QSize flaeche = Teil<QWidget>(*k, "Zeichenflaeche")->size();
    QCOMPARE(kopiert.size(), flaeche);
    QCOMPARE(kopiert.convertToFormat(QImage::Format_RGB32), k->alsBild(flaeche));
}

// Over the plot the line below it shows income and rates under the pointer;
// outside the plot it is empty.
void TestSteuerkurven::zeigerZeigtWerte() {
    Thauptform f;
    QVERIFY(Starte(f));
    Steuerkurven* k = OeffneMitF6(f);
    QVERIFY(k);
    auto* flaeche = Teil<QWidget>(*k, "Zeichenflaeche");
    auto* werte = Teil<QLabel>(*k, "Zeigerwerte");
    const QRectF feld = Kurvenbild::Zeichenfeld(flaeche->rect());
    const QPoint mitte = feld.center().toPoint();
    const auto bewege = [&](QPoint wohin) {
        QMouseEvent zug(QEvent::MouseMove, wohin, flaeche->mapToGlobal(wohin), Qt::NoButton,
                        Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(flaeche, &zug);
    };
    bewege(mitte);
    const double einkommen = *k->bild().einkommenBei(flaeche->rect(), mitte);
    QCOMPARE(werte->text(), k->bild().zeigertext(einkommen));
    QVERIFY(werte->text().startsWith("Einkommen "));
    QVERIFY(werte->text().contains("Grenzsteuersatz "));
    bewege(QPoint(2, 2));
    QVERIFY(werte->text().isEmpty());
}

// An open curves window does not keep the program alive: closing the main
// window is the last window closed.
void TestSteuerkurven::hauptfensterSchliessenBeendet() {
    Thauptform f;
    QVERIFY(Starte(f));
    QVERIFY(OeffneMitF6(f));
    QTimer::singleShot(0, &f, [&f] { f.close(); });
    QTimer wache;  // ends the loop with 1 if the program would run on
    wache.setSingleShot(true);
    connect(&wache, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    wache.start(5000);
    QCOMPARE(QApplication::exec(), 0);
    wache.stop();
}

// The window's place goes into the settings file's section [Steuerkurven]
// when it closes and when the main window closes with it open, and the
// window of the next run opens there.
void TestSteuerkurven::lageImEinstellungsdatei() {
    namespace einstellungen = rvest::einstellungen;
    const QString datei = einstellungen::Einstellungspfad();
    QFile::remove(datei);
    {
        Thauptform f;
        QVERIFY(Starte(f));
        Steuerkurven* k = OeffneMitF6(f);
        QVERIFY(k);
        QCOMPARE(k->size(), Steuerkurven::Anfangsgroesse);  // no section yet
        k->setGeometry(QRect(110, 120, 700, 450));
        QVERIFY(QTest::qWaitForWindowActive(k));
        QTest::keyClick(k, Qt::Key_Escape);
        QVERIFY(!k->isVisible());
        const auto gemerkt = einstellungen::LeseKurvenfensterlage(datei);
        QVERIFY(gemerkt);
        QCOMPARE(gemerkt->breite, 700);
        QCOMPARE(gemerkt->hoehe, 450);
        QVERIFY(*gemerkt == k->lage());
    }
    {
        Thauptform f;
        QVERIFY(Starte(f));
        Steuerkurven* k = OeffneMitF6(f);
        QVERIFY(k);
        QCOMPARE(k->size(), QSize(700, 450));
        // at the remembered corner, which lies on the screen
        const auto gemerkt = *einstellungen::LeseKurvenfensterlage(datei);
        QCOMPARE(k->frameGeometry().topLeft(), QPoint(gemerkt.links, gemerkt.oben));
        k->resize(500, 300);
        f.close();  // the main window's close writes the open curves window's place
        const auto neu = einstellungen::LeseKurvenfensterlage(datei);
        QVERIFY(neu);
        QCOMPARE(QSize(neu->breite, neu->hoehe), QSize(500, 300));
        // beside the main window's own settings
        QCOMPARE(einstellungen::LeseEinstellungen(datei).werte.jahr, f.jahrIndex());
    }
    QFile::remove(datei);
}

// The limit notice while the curves window is open: back from it, the main
// window is the active one again with the focus parked in Edit1, not the
// curves window, and the curves show the income all the same.
void TestSteuerkurven::grenzhinweisBeiOffenenKurven() {
    Thauptform f;
    QVERIFY(Starte(f));
    Steuerkurven* k = OeffneMitF6(f);
    QVERIFY(k);
    QVERIFY(AktiviereHauptfenster(f));
    Meldungen meldungen;
    Tippe(f, QStringLiteral("1000000000"));
    QCOMPARE(meldungen.gesehen.size(), 1);
    QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == &f; }));
    QTest::qWait(50);  // nothing takes the activation away afterwards
    QCOMPARE(QApplication::activeWindow(), &f);
    QCOMPARE(QApplication::focusWidget(), Teil(f, "Edit1"));
    QVERIFY(k->isVisible());
    QCOMPARE(k->bild().marke()->einkommen, 1e9);
}

void TestSteuerkurven::fuerZehnProzentWieImHauptfenster_data() {
    QTest::addColumn<int>("jahrIndex");
    QTest::addColumn<bool>("dmEingabe");
    QTest::addColumn<QString>("einkommen");
    QTest::addColumn<qint64>("progression");  // hundredths, as the settings file keeps them
    QTest::addColumn<int>("kinder");
    QTest::addColumn<int>("kirchensteuer");
    QTest::addColumn<QString>("satz");  // by the law, where worked out below; else empty

    // 2025 by the law (§ 32a, § 32b, § 31 EStG): one parent's allowances
    // 4,800 euro a child against half the Kindergeld, 1,530; the rate for
    // + 10 % is the tax of 1.1 times the income, less the same allowances,
    // plus the same Kindergeld, less the tax, over a tenth of the income.
    // 60,000 with 15,000 of benefits and two children: both allowances come
    // off; 50,400 at 16,572 / 65,400 = 25.3394 % is 12,771, plus 3,060 of
    // Kindergeld 15,831; at 66,000 the same allowances leave 56,400 at
    // 19,076 / 71,400 = 26.7170 %, 15,068 + 3,060 = 18,128: 2,297 more over
    // 6,000, 38.28 %. The others likewise.
    const int j2025 = selection::JahrNachKalenderjahr(2025)->index;
    QTest::newRow("2025, § 32b and two children")
        << j2025 << false << "60000" << qint64{1500000} << 2 << 0 << "38";
    QTest::newRow("2025, the same with church tax")
        << j2025 << false << "60000" << qint64{1500000} << 2 << 9 << "38";
    QTest::newRow("2025, no household") << j2025 << false << "60000" << qint64{0} << 0 << 0 << "40";
    QTest::newRow("2025, two children's allowances")
        << j2025 << false << "60000" << qint64{0} << 2 << 0 << "37";
    QTest::newRow("2025, the Kindergeld suffices")
        << j2025 << false << "30000" << qint64{0} << 1 << 8 << "29";
    QTest::newRow("2025, repaid benefits, one of two children's allowances")
        << j2025 << false << "45000" << qint64{-500000} << 2 << 9 << "33";
    QTest::newRow("2025, § 32b and three children")
        << j2025 << false << "120000" << qint64{3000000} << 3 << 8 << "40";
    // other years: the window's rate, whatever it is
    QTest::newRow("1995 DM, allowance and Kindergeld side by side")
        << 0 << true << "60000" << qint64{0} << 2 << 0 << "";
    QTest::newRow("1996+97 DM, three children")
        << J1996_97 << true << "80000" << qint64{0} << 3 << 9 << "";
    QTest::newRow("2001 euro entry, § 32b and a child")
        << 5 << false << "40000" << qint64{1000000} << 1 << 8 << "";
    QTest::newRow("2010..12, two children")
        << J2010_12 << false << "75000" << qint64{0} << 2 << 0 << "";
    QTest::newRow("2026, § 32b alone")
        << selection::NeuestesJahr().index << false << "52000" << qint64{800000} << 0 << 9 << "";
}

// The marker names beside the curve's slope the main window's rate for
// + 10 %: the same figure as the main window shows for every input, the
// household's included, which the window reads from its settings file.
void TestSteuerkurven::fuerZehnProzentWieImHauptfenster() {
    QFETCH(int, jahrIndex);
    QFETCH(bool, dmEingabe);
    QFETCH(QString, einkommen);
    QFETCH(qint64, progression);
    QFETCH(int, kinder);
    QFETCH(int, kirchensteuer);
    QFETCH(QString, satz);
    namespace einstellungen = rvest::einstellungen;
    const QString datei = einstellungen::Einstellungspfad();
    QVERIFY(QDir().mkpath(QFileInfo(datei).absolutePath()));
    const QString inhalt = QStringLiteral(
                               "[Tab]\nJahr=%1\n[Zuschlag]\nKirchensteuer=%2\nProgression=%3\n"
                               "Kinder=%4\n")
                               .arg(jahrIndex)
                               .arg(kirchensteuer)
                               .arg(progression)
                               .arg(kinder);
    QVERIFY(Anlegen(datei, inhalt.toLatin1()));
    const auto aufraeumen = qScopeGuard([&] { QFile::remove(datei); });
    Thauptform f;
    QVERIFY(Starte(f));
    if (dmEingabe) QTest::mouseClick(Teil<QToolButton>(f, "EuBtn"), Qt::LeftButton);
    Tippe(f, einkommen);
    const selection::Eingaben& eingaben = f.sitzung().eingaben();
    QCOMPARE(eingaben.jahrIndex, jahrIndex);
    QCOMPARE(eingaben.euroEingabe, !dmEingabe);
    QCOMPARE(eingaben.progression, progression);
    QCOMPARE(eingaben.kinder, kinder);
    QCOMPARE(static_cast<int>(eingaben.kirchensteuer), kirchensteuer);
    Steuerkurven* k = OeffneMitF6(f);
    QVERIFY(k);

    const QString fenster = Ergebnisse(f)[rvest::calc::ErgebnisPosition("basic_marginal_rate")];
    const QStringList marke = k->bild().markentexte();
    QCOMPARE(marke.size(), 4);
    QCOMPARE(marke[3].section(QStringLiteral(", für +10 %: "), 1),
             fenster.chopped(1) + QStringLiteral(" %"));
    if (!satz.isEmpty()) QCOMPARE(fenster, satz + QStringLiteral("%"));
}

void TestSteuerkurven::texteImFeld_data() {
    QTest::addColumn<QSize>("groesse");
    QTest::addColumn<double>("einkommen");  // negative: no marker
    QTest::addColumn<qint64>("progression");
    QTest::addColumn<int>("kinder");
    QTest::addColumn<int>("vergleich");
    QTest::addColumn<bool>("umbrochen");  // some text needs a second line
    QTest::addColumn<bool>("ganz");       // all of them within the plot's height

    const qint64 groesste = std::numeric_limits<std::int64_t>::max();
    const int keiner = Kurvenbild::KeinVergleich;
    const QSize anfang = Steuerkurven::Anfangsgroesse;
    QTest::newRow("initial size, nothing long")
        << anfang << 45000.0 << qint64{0} << 0 << J2024 << false << true;
    // the whole burden's line with 9 % church tax, two children and 15,000
    // euro is wider than the plot already
    QTest::newRow("initial size, a usual household")
        << anfang << 45000.0 << qint64{1500000} << 2 << keiner << true << true;
    QTest::newRow("initial size, the largest amount")
        << anfang << -1.0 << groesste << 3 << keiner << true << true;
    QTest::newRow("initial size, the largest amount, compared")
        << anfang << 80000.0 << groesste << 15 << J2024 << true << true;
    QTest::newRow("narrow, a usual household")
        << QSize(420, 400) << 45000.0 << qint64{1500000} << 2 << J2024 << true << true;
    // the window's smallest drawing area: the legend's lines break in a
    // smaller font, the marker's in the picture's
    QTest::newRow("the smallest drawing, no marker")
        << QSize(240, 160) << -1.0 << qint64{0} << 0 << keiner << true << true;
    QTest::newRow("the smallest drawing, the marker")
        << QSize(240, 160) << 30000.0 << qint64{0} << 0 << keiner << true << true;
    // even the smallest font leaves this legend taller than the plot: it
    // starts at the plot's top, and the plot cuts it off below
    QTest::newRow("the smallest drawing, the largest amount")
        << QSize(240, 160) << -1.0 << groesste << 3 << J2024 << true << false;
}

// The marker's figures and the legend stand inside the plot, however long
// their texts and however narrow the window: a text wider than the plot
// goes on in further lines, and nothing of it is lost. Where it fits, each
// keeps one line.
void TestSteuerkurven::texteImFeld() {
    QFETCH(QSize, groesse);
    QFETCH(double, einkommen);
    QFETCH(qint64, progression);
    QFETCH(int, kinder);
    QFETCH(int, vergleich);
    QFETCH(bool, umbrochen);
    QFETCH(bool, ganz);
    Kurvenbild bild;
    bild.setze({.jahrIndex = selection::NeuestesJahr().index,
                .eingabe = einkommen,
                .kirchensteuer = rvest::calc::Kirchensteuer::Neun,
                .progression = progression,
                .kinder = kinder},
               QStringLiteral("€"));
    bild.setzeVergleichsjahr(vergleich);
    Textaufnahme aufnahme(groesse);
    {
        QPainter maler(&aufnahme);
        bild.male(maler, QRectF(QPointF(0, 0), QSizeF(groesse)));
    }
    // the marker's lines and the legend's come after the axis' title
    const auto titel =
        std::find_if(aufnahme.texte.begin(), aufnahme.texte.end(), [](const auto& t) {
            return t.text.startsWith(QStringLiteral("zu versteuerndes Einkommen in "));
        });
    QVERIFY(titel != aufnahme.texte.end());
    const std::vector<Textaufnahme::Text> zeilen(titel + 1, aufnahme.texte.end());

    QStringList texte = bild.markentexte();
    QCOMPARE(texte.isEmpty(), einkommen < 0);
    for (const Kurvenbild::Kurvenart& art : Kurvenbild::Kurvenarten())
        texte << bild.legendentext(art);
    if (vergleich != Kurvenbild::KeinVergleich)
        texte << Kurvenbild::Jahrestext(bild.jahr()) << Kurvenbild::Jahrestext(vergleich);
    // every character of every text, in order; a line may break at a blank
    QString gezeigt;
    for (const auto& zeile : zeilen) gezeigt += zeile.text;
    QCOMPARE(gezeigt.remove(u' '), texte.join(QString()).remove(u' '));
    QCOMPARE(zeilen.size() > static_cast<std::size_t>(texte.size()), umbrochen);

    const QRectF feld = Kurvenbild::Zeichenfeld(QRectF(QPointF(0, 0), QSizeF(groesse)));
    const auto wo = [](const Textaufnahme::Text& zeile) {
        return qPrintable(QStringLiteral("%1 at %2,%3, %4 wide")
                              .arg(zeile.text)
                              .arg(zeile.ort.x())
                              .arg(zeile.ort.y())
                              .arg(zeile.breite));
    };
    for (const auto& zeile : zeilen) {
        QVERIFY2(zeile.ort.x() >= feld.left() && zeile.ort.x() + zeile.breite <= feld.right(),
                 wo(zeile));
        const bool imFeld = zeile.ort.y() > feld.top() && zeile.ort.y() < feld.bottom();
        QVERIFY2(imFeld || !ganz, wo(zeile));
    }
    QVERIFY2(zeilen.front().ort.y() > feld.top(), wo(zeilen.front()));
}

FENSTERTEST_MAIN(TestSteuerkurven)
#include "tst_steuerkurven.moc"
