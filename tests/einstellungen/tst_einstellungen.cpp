// SPDX-License-Identifier: MIT
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <limits>
#include <memory>

#include "app/einstellungen/einstellungen.h"
#include "selection/jahre.h"

using rvest::einstellungen::Einstellungen;
using rvest::einstellungen::Einstellungspfad;
using rvest::einstellungen::Kurvenfensterlage;
using rvest::einstellungen::LeseEinstellungen;
using rvest::einstellungen::LeseKurvenfensterlage;
using rvest::einstellungen::LeseLohneinstellungen;
using rvest::einstellungen::Lohneinstellungen;
using rvest::einstellungen::SchreibeEinstellungen;
using rvest::einstellungen::SchreibeKurvenfensterlage;
using rvest::einstellungen::SchreibeLohneinstellungen;

Q_DECLARE_METATYPE(Lohneinstellungen)

namespace QTest {
template <>
char* toString(const Einstellungen& e) {
    return qstrdup(
        QStringLiteral("{Jahr %1, Zeichen %2, links %3, oben %4, doppelt %5, Kirchensteuer %6, "
                       "Progression %7, Kinder %8, Partner %9, Ausserordentlich %10}")
            .arg(e.jahr)
            .arg(e.zeichenEur ? QStringLiteral("EUR") : QStringLiteral("€"))
            .arg(e.links)
            .arg(e.oben)
            .arg(e.doppelt)
            .arg(e.kirchensteuer)
            .arg(e.progression)
            .arg(e.kinder)
            .arg(e.partner ? QString::number(*e.partner) : QStringLiteral("keiner"))
            .arg(e.ausserordentlich)
            .toUtf8()
            .constData());
}

template <>
char* toString(const std::optional<QString>& meldung) {
    return meldung ? QTest::toString(*meldung) : qstrdup("keine Meldung");
}
}  // namespace QTest

class TestEinstellungen : public QObject {
    Q_OBJECT

private slots:
    void init();

    void pfadUnterXdgConfigHome();
    void pfadAusDerUmgebung_data();
    void pfadAusDerUmgebung();
    void rundreise_data();
    void rundreise();
    void lesen_data();
    void lesen();
    void zuGross_data();
    void zuGross();
    void nichtLesbar_data();
    void nichtLesbar();
    void neueDatei();
    void doppelteGroesse();
    void bestehendeDatei_data();
    void bestehendeDatei();
    void kirchensteuerSchreiben_data();
    void kirchensteuerSchreiben();
    void progressionSchreiben_data();
    void progressionSchreiben();
    void partnerSchreiben_data();
    void partnerSchreiben();
    void schreibfehler_data();
    void schreibfehler();
    void verknuepfung_data();
    void verknuepfung();
    void verknuepfungZuFremderDatei();
    void kurvenfensterLesen_data();
    void kurvenfensterLesen();
    void kurvenfensterSchreiben();
    void lohnLesen_data();
    void lohnLesen();
    void lohnSchreiben_data();
    void lohnSchreiben();

private:
    QString pfad(const QString& name) const { return ordner->filePath(name); }

    std::unique_ptr<QTemporaryDir> ordner;
};

namespace {

const QString Dateiname = QStringLiteral("brisolt.ini");

QByteArray Inhalt(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("<nicht lesbar>");
}

void Schreibe(const QString& pfad, const QByteArray& inhalt) {
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    QCOMPARE(datei.write(inhalt), inhalt.size());
}

QString KeinIntegerwert(const QString& wert) {
    return QStringLiteral("'") + wert + QStringLiteral("' ist kein gültiger Integerwert.");
}

QString KeineKinderzahl(const QString& wert) {
    return QStringLiteral("'") + wert +
           QStringLiteral("' ist keine gültige Zahl von Kindern (0 bis 15).");
}

QString KeinKirchensteuersatz(const QString& wert) {
    return QStringLiteral("'") + wert +
           QStringLiteral("' ist kein gültiger Kirchensteuersatz (0, 8 oder 9).");
}

QString Schreibfehler(const QString& pfad) {
    return QStringLiteral("In ") + pfad + QStringLiteral(" kann nicht geschrieben werden.");
}

// Whether file permissions stop this user from writing (they do not for root).
bool RechteGelten(const QString& ordner) {
    const QString probe = ordner + QStringLiteral("/probe");
    QFile datei(probe);
    if (!datei.open(QIODevice::WriteOnly)) return false;
    datei.close();
    datei.setPermissions(QFile::ReadOwner);
    const bool geschuetzt = !datei.open(QIODevice::WriteOnly);
    datei.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    datei.remove();
    return geschuetzt;
}

// The largest file that is read as a settings file.
constexpr qsizetype Groesste = 1024 * 1024;

// A missing Jahr, or one below 0, opens the newest year.
const int Neuestes = rvest::selection::NeuestesJahr().index;

// The values the writing tests write: each different from its default.
const Einstellungen Neu{5, true, -10, 20};

}  // namespace

void TestEinstellungen::init() {
    ordner = std::make_unique<QTemporaryDir>();
    QVERIFY(ordner->isValid());
}

// Without a path the file lives in the configuration folder of the user,
// which the folders below it do not exist in yet.
void TestEinstellungen::pfadUnterXdgConfigHome() {
    const QByteArray alt = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(pfad(QStringLiteral("konfig"))));
    QDir().mkpath(pfad(QStringLiteral("konfig")));
    const QString erwartet = pfad(QStringLiteral("konfig/Marvold-Software/ESt/brisolt.ini"));

    const QString gefunden = Einstellungspfad();
    const std::optional<QString> fehler = SchreibeEinstellungen(Neu);
    const auto gelesen = LeseEinstellungen();
    qputenv("XDG_CONFIG_HOME", alt);

    QCOMPARE(gefunden, erwartet);
    QCOMPARE(fehler, std::nullopt);
    QVERIFY(QFileInfo(erwartet).isFile());
    QCOMPARE(gelesen.werte, Neu);
    QCOMPARE(gelesen.fehler, QStringList());
}

void TestEinstellungen::pfadAusDerUmgebung_data() {
    QTest::addColumn<QByteArray>("home");  // "-": unset
    QTest::addColumn<QByteArray>("xdg");   // "-": unset
    QTest::addColumn<QString>("ordner");   // "<pw>": the password database's home folder
    QTest::newRow("absolute XDG_CONFIG_HOME")
        << QByteArray("/h") << QByteArray("/x/konf") << QStringLiteral("/x/konf");
    QTest::newRow("relative XDG_CONFIG_HOME is ignored")
        << QByteArray("/h") << QByteArray("konf") << QStringLiteral("/h/.config");
    QTest::newRow("empty XDG_CONFIG_HOME")
        << QByteArray("/h") << QByteArray("") << QStringLiteral("/h/.config");
    QTest::newRow("HOME unset") << QByteArray("-") << QByteArray("-")
                                << QStringLiteral("<pw>/.config");
    QTest::newRow("HOME empty, relative XDG_CONFIG_HOME")
        << QByteArray("") << QByteArray("./konf") << QStringLiteral("<pw>/.config");
}

// Where the file is looked for: a relative XDG_CONFIG_HOME is not taken from
// the current folder, and without HOME the user's home folder comes from the
// password database, not "/".
void TestEinstellungen::pfadAusDerUmgebung() {
    QFETCH(QByteArray, home);
    QFETCH(QByteArray, xdg);
    QFETCH(QString, ordner);
    const passwd* eintrag = ::getpwuid(::getuid());
    QVERIFY(eintrag && eintrag->pw_dir && eintrag->pw_dir[0] == '/');
    ordner.replace(QStringLiteral("<pw>"), QFile::decodeName(eintrag->pw_dir));

    const QByteArray altHome = qgetenv("HOME"), altXdg = qgetenv("XDG_CONFIG_HOME");
    const bool hatteHome = qEnvironmentVariableIsSet("HOME");
    const bool hatteXdg = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    const auto setze = [](const char* name, const QByteArray& wert) {
        if (wert == "-")
            qunsetenv(name);
        else
            qputenv(name, wert);
    };
    setze("HOME", home);
    setze("XDG_CONFIG_HOME", xdg);
    const QString gefunden = Einstellungspfad();
    setze("HOME", hatteHome ? altHome : QByteArray("-"));
    setze("XDG_CONFIG_HOME", hatteXdg ? altXdg : QByteArray("-"));

    QCOMPARE(gefunden, ordner + QStringLiteral("/Marvold-Software/ESt/brisolt.ini"));
}

void TestEinstellungen::rundreise_data() {
    QTest::addColumn<Einstellungen>("geschrieben");
    QTest::addColumn<Einstellungen>("gelesen");

    const int min = std::numeric_limits<int>::min();
    const int max = std::numeric_limits<int>::max();
    QTest::newRow("Vorgaben") << Einstellungen{} << Einstellungen{};
    QTest::newRow("2024, EUR, verschoben")
        << Einstellungen{23, true, 1000, 700} << Einstellungen{23, true, 1000, 700};
    QTest::newRow("1995, auf einem Schirm links oben")
        << Einstellungen{0, false, -1600, -200} << Einstellungen{0, false, -1600, -200};
    QTest::newRow("Grenzen von int")
        << Einstellungen{max, true, min, max} << Einstellungen{max, true, min, max};
    QTest::newRow("doppelte Größe")
        << Einstellungen{3, false, 290, 180, true} << Einstellungen{3, false, 290, 180, true};
    QTest::newRow("kein Jahr gewählt: beim nächsten Start das neueste")
        << Einstellungen{-1, false, 290, 180} << Einstellungen{Neuestes, false, 290, 180};
    QTest::newRow("Kirchensteuer 8 %")
        << Einstellungen{3, false, 1, 2, false, 8} << Einstellungen{3, false, 1, 2, false, 8};
    QTest::newRow("Kirchensteuer 9 %")
        << Einstellungen{23, true, 1, 2, false, 9} << Einstellungen{23, true, 1, 2, false, 9};
    QTest::newRow("15 Kinder") << Einstellungen{23, true, 1, 2, false, 9, 15}
                               << Einstellungen{23, true, 1, 2, false, 9, 15};
}

// Written at one close, read at the next start, over a file that already
// holds other values.
void TestEinstellungen::rundreise() {
    QFETCH(Einstellungen, geschrieben);
    QFETCH(Einstellungen, gelesen);
    const QString datei = pfad(Dateiname);
    QCOMPARE(SchreibeEinstellungen(Einstellungen{7, true, 1, 2}, datei), std::nullopt);

    QCOMPARE(SchreibeEinstellungen(geschrieben, datei), std::nullopt);
    const auto ergebnis = LeseEinstellungen(datei);

    QCOMPARE(ergebnis.werte, gelesen);
    QCOMPARE(ergebnis.fehler, QStringList());
}

void TestEinstellungen::lesen_data() {
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<Einstellungen>("erwartet");
    QTest::addColumn<QStringList>("fehler");

    const Einstellungen vorgabe;
    const QStringList keine;
    QTest::newRow("leere Datei") << QByteArray() << vorgabe << keine;
    QTest::newRow("vom Windows-Programm")
        << QByteArray("[Tab]\r\nJahr=23\r\nZeichen=1\r\n[Lage]\r\nlinks=100\r\noben=50\r\n")
        << Einstellungen{23, true, 100, 50} << keine;
    QTest::newRow("Namen ohne Rücksicht auf Groß und Klein")
        << QByteArray("[lage]\nOBEN=8\nLinks=7\n[TAB]\nzeichen=1\njAHR=3\n")
        << Einstellungen{3, true, 7, 8} << keine;
    QTest::newRow("Abschnitt Lage fehlt")
        << QByteArray("[Tab]\nJahr=3\n") << Einstellungen{3, false, 290, 180} << keine;
    QTest::newRow("oben fehlt") << QByteArray("[Lage]\nlinks=7\n")
                                << Einstellungen{Neuestes, false, 7, 180} << keine;
    QTest::newRow("Schlüssel im falschen Abschnitt und vor jedem Abschnitt")
        << QByteArray("Jahr=3\n[Lage]\nJahr=4\n[Tab]\nlinks=7\n") << vorgabe << keine;
    QTest::newRow("hexadezimal und mit Vorzeichen")
        << QByteArray("[Tab]\nJahr=$A\nZeichen=0x1\n[Lage]\nlinks=-0x10\noben=+5\n")
        << Einstellungen{10, true, -16, 5} << keine;
    QTest::newRow("Blanks um Namen und Werte")
        << QByteArray("[ Tab ]\n  Jahr  =  4  \n") << Einstellungen{4, false, 290, 180} << keine;
    QTest::newRow("Zeichen ist kein Integer: nichts gemeldet")
        << QByteArray("[Tab]\nZeichen=ja\n") << vorgabe << keine;
    QTest::newRow("Zeichen leer") << QByteArray("[Tab]\nZeichen=\n") << vorgabe << keine;
    QTest::newRow("Zeichen ungleich 0")
        << QByteArray("[Tab]\nZeichen=-2\n") << Einstellungen{Neuestes, true, 290, 180} << keine;
    QTest::newRow("Jahr kein Integer: die übrigen Schlüssel werden gelesen")
        << QByteArray("[Tab]\nJahr=abc\nZeichen=1\n[Lage]\nlinks=7\noben=8\n")
        << Einstellungen{Neuestes, true, 7, 8} << QStringList{KeinIntegerwert("abc")};
    QTest::newRow("oben leer") << QByteArray("[Lage]\nlinks=7\noben=\n")
                               << Einstellungen{Neuestes, false, 7, 180}
                               << QStringList{KeinIntegerwert("")};
    QTest::newRow("drei Fehler in der Reihenfolge Jahr, links, oben")
        << QByteArray("[Lage]\noben=c\nlinks=b\n[Tab]\nJahr=a\n") << vorgabe
        << QStringList{KeinIntegerwert("a"), KeinIntegerwert("b"), KeinIntegerwert("c")};
    QTest::newRow("Jahr unter 0 wie fehlend") << QByteArray("[Tab]\nJahr=-1\n") << vorgabe << keine;
    QTest::newRow("Jahr 10 bleibt 10")
        << QByteArray("[Tab]\nJahr=10\n") << Einstellungen{10, false, 290, 180} << keine;
    QTest::newRow("doppelte Größe") << QByteArray("[Tab]\nJahr=4\n[Ansicht]\ndoppelt=1\n")
                                    << Einstellungen{4, false, 290, 180, true} << keine;
    QTest::newRow("doppelt hexadezimal, Namen in anderer Schreibung")
        << QByteArray("[ANSICHT]\nDoppelt=0x1\n") << Einstellungen{Neuestes, false, 290, 180, true}
        << keine;
    QTest::newRow("doppelt kein Integer: normale Größe, nichts gemeldet")
        << QByteArray("[Ansicht]\ndoppelt=ja\n") << vorgabe << keine;
    QTest::newRow("doppelt 0") << QByteArray("[Ansicht]\ndoppelt=0\n") << vorgabe << keine;
    QTest::newRow("doppelt im Abschnitt Tab zählt nicht")
        << QByteArray("[Tab]\ndoppelt=1\n") << vorgabe << keine;
    QTest::newRow("Jahr über dem neuesten bleibt")
        << QByteArray("[Tab]\nJahr=99\n") << Einstellungen{99, false, 290, 180} << keine;
    QTest::newRow("Umlaut aus Windows (Latin-1)")
        << QByteArray("[Tab]\nJahr=zw\xF6lf\n") << vorgabe
        << QStringList{KeinIntegerwert(QStringLiteral("zwölf"))};
    QTest::newRow("Umlaut in UTF-8") << QByteArray("[Tab]\nJahr=zw\xC3\xB6lf\n") << vorgabe
                                     << QStringList{KeinIntegerwert(QStringLiteral("zwölf"))};
    QTest::newRow("Kommentare zählen nicht")
        << QByteArray("; Jahr=1\n[Tab]\n# Jahr=2\nJahr=3\n;Jahr=4\n")
        << Einstellungen{3, false, 290, 180} << keine;
    QTest::newRow("doppelter Schlüssel: der letzte zählt")
        << QByteArray("[Tab]\nJahr=1\nJahr=2\n") << Einstellungen{2, false, 290, 180} << keine;
    QTest::newRow("Byte-Order-Mark") << QByteArray("\xEF\xBB\xBF[Tab]\r\nJahr=4\r\n")
                                     << Einstellungen{4, false, 290, 180} << keine;
    QTest::newRow("ein NUL-Byte hält das Lesen nicht auf")
        << QByteArray("[Tab]\nJahr=4\n") + '\0' + "\n[Lage]\nlinks=7\n"
        << Einstellungen{4, false, 7, 180} << keine;
    QTest::newRow("ein NUL-Byte in einem Wert")
        << QByteArray("[Lage]\nlinks=7") + '\0' + "\noben=8\n"
        << Einstellungen{Neuestes, false, 290, 8}
        << QStringList{KeinIntegerwert(QStringLiteral("7") + QChar(u'\0'))};

    // Whatever the file holds, reading ends with values; 1 MiB is still read.
    const auto aufGroesse = [](QByteArray vorn, QByteArray hinten) {
        return vorn + QByteArray(Groesste - vorn.size() - hinten.size(), 'x') + hinten;
    };
    QByteArray muell;
    for (qint64 i = 0; i < Groesste; ++i) muell.append(static_cast<char>(1 + (i * 7919) % 255));
    const QByteArray abschnitt("\n[Tab]\nJahr=12\n");
    QTest::newRow("1 MiB Binärmüll vor dem Abschnitt")
        << muell.first(Groesste - abschnitt.size()) + abschnitt
        << Einstellungen{12, false, 290, 180} << QStringList();

    QTest::newRow("1 MiB in einem Wert: die Meldung zeigt seinen Anfang")
        << aufGroesse("[Tab]\nJahr=", "\n[Lage]\nlinks=7\n")
        << Einstellungen{Neuestes, false, 7, 180}
        << QStringList{KeinIntegerwert(QString(50, u'x') + u'…')};

    // The church tax: 0, 8 or 9 as a strict integer; anything else is
    // reported and read as none, and so is a file without the section.
    QTest::newRow("Kirchensteuer 9")
        << QByteArray("[Tab]\r\nJahr=3\r\n[Zuschlag]\r\nKirchensteuer=9\r\n")
        << Einstellungen{3, false, 290, 180, false, 9} << keine;
    QTest::newRow("Kirchensteuer ohne Rücksicht auf Groß und Klein, hexadezimal")
        << QByteArray("[ZUSCHLAG]\nkirchensteuer=0x8\n")
        << Einstellungen{Neuestes, false, 290, 180, false, 8} << keine;
    QTest::newRow("Kirchensteuer 0")
        << QByteArray("[Zuschlag]\nKirchensteuer=0\n") << vorgabe << keine;
    // The children: 0 to 15 as a strict integer, after the church tax.
    QTest::newRow("Kinder 3 neben der Kirchensteuer")
        << QByteArray("[Zuschlag]\nKinder=3\nKirchensteuer=8\n")
        << Einstellungen{Neuestes, false, 290, 180, false, 8, 0, 3} << keine;
    QTest::newRow("Kinder 16: keine Zahl von Kindern")
        << QByteArray("[Zuschlag]\nKinder=16\n") << vorgabe << QStringList{KeineKinderzahl("16")};
    QTest::newRow("Kinder -1: keine Zahl von Kindern")
        << QByteArray("[Zuschlag]\nKinder=-1\n") << vorgabe << QStringList{KeineKinderzahl("-1")};
    QTest::newRow("Kinder kein Integer, nach dem falschen Kirchensteuersatz gemeldet")
        << QByteArray("[Zuschlag]\nKinder=zwei\nKirchensteuer=7\n") << vorgabe
        << QStringList{KeinKirchensteuersatz("7"), KeinIntegerwert("zwei")};
    QTest::newRow("Kirchensteuer in einem anderen Abschnitt zählt nicht")
        << QByteArray("[Tab]\nKirchensteuer=9\n") << vorgabe << keine;
    QTest::newRow("Kirchensteuer 7: kein Satz")
        << QByteArray("[Zuschlag]\nKirchensteuer=7\n") << vorgabe
        << QStringList{KeinKirchensteuersatz("7")};
    QTest::newRow("Kirchensteuer -9 und 90: kein Satz, der letzte zählt")
        << QByteArray("[Zuschlag]\nKirchensteuer=-9\nKirchensteuer=90\n") << vorgabe
        << QStringList{KeinKirchensteuersatz("90")};
    QTest::newRow("Kirchensteuer kein Integer") << QByteArray("[Zuschlag]\nKirchensteuer=neun\n")
                                                << vorgabe << QStringList{KeinIntegerwert("neun")};
    QTest::newRow("Kirchensteuer leer") << QByteArray("[Zuschlag]\nKirchensteuer=\n") << vorgabe
                                        << QStringList{KeinIntegerwert("")};
    QTest::newRow("Kirchensteuer 9 %: kein Integer")
        << QByteArray("[Zuschlag]\nKirchensteuer=9 %\n") << vorgabe
        << QStringList{KeinIntegerwert("9 %")};
    QTest::newRow("Kirchensteuer nach den anderen gemeldet, die übrigen gelesen")
        << QByteArray("[Zuschlag]\nKirchensteuer=8.5\n[Tab]\nJahr=x\nZeichen=1\n")
        << Einstellungen{Neuestes, true, 290, 180}
        << QStringList{KeinIntegerwert("x"), KeinIntegerwert("8.5")};

    // The progression income: hundredths as a strict decimal integer of 64
    // bits, negative too; anything else is reported and read as none.
    QTest::newRow("Progression 20.000,00")
        << QByteArray("[Zuschlag]\nKirchensteuer=8\nProgression=2000000\n")
        << Einstellungen{Neuestes, false, 290, 180, false, 8, 2000000} << keine;
    QTest::newRow("Progression negativ, jenseits von 32 Bit")
        << QByteArray("[zuschlag]\nprogression= -30000000000\n")
        << Einstellungen{Neuestes, false, 290, 180, false, 0, -30000000000} << keine;
    QTest::newRow("Progression mit Komma: kein Integer")
        << QByteArray("[Zuschlag]\nProgression=20000,00\n") << vorgabe
        << QStringList{KeinIntegerwert("20000,00")};
    QTest::newRow("Progression jenseits von 64 Bit")
        << QByteArray("[Zuschlag]\nProgression=9223372036854775808\n") << vorgabe
        << QStringList{KeinIntegerwert("9223372036854775808")};

    // Spouse 2's income: as the progression income, but an empty value is
    // no partner, as a missing key; 0 is a partner without income.
    Einstellungen mitPartner = vorgabe;
    mitPartner.partner = -300050;
    QTest::newRow("Partner negativ, mit Cent")
        << QByteArray("[Zuschlag]\nPartner=-300050\n") << mitPartner << keine;
    Einstellungen ohneEinkommen = vorgabe;
    ohneEinkommen.partner = 0;
    QTest::newRow("Partner 0: ohne Einkommen, aber gegeben")
        << QByteArray("[zuschlag]\npartner= 0\n") << ohneEinkommen << keine;
    QTest::newRow("Partner leer: keiner")
        << QByteArray("[Zuschlag]\nPartner=  \n") << vorgabe << keine;
    QTest::newRow("Partner mit Komma: kein Integer, keiner")
        << QByteArray("[Zuschlag]\nPartner=30000,00\nKinder=x\n") << vorgabe
        << QStringList{KeinIntegerwert("x"), KeinIntegerwert("30000,00")};
    // The extraordinary income: hundredths as the progression income, but
    // never negative.
    QTest::newRow("Ausserordentlich 25.000,50")
        << QByteArray("[Zuschlag]\nAusserordentlich=2500050\n")
        << Einstellungen{Neuestes, false, 290, 180, false, 0, 0, 0, std::nullopt, 2500050} << keine;
    QTest::newRow("Ausserordentlich negativ: gemeldet, keine")
        << QByteArray("[Zuschlag]\nAusserordentlich=-1\n") << vorgabe
        << QStringList{"'-1' ist kein gültiger Betrag außerordentlicher Einkünfte (0 oder mehr)."};
    QTest::newRow("Ausserordentlich mit Komma: kein Integer")
        << QByteArray("[Zuschlag]\nAusserordentlich=1,5\n") << vorgabe
        << QStringList{KeinIntegerwert("1,5")};

    QTest::newRow("1 MiB fremde Schlüssel")
        << "[Tab]\n" + QByteArray("a=b\n").repeated(Groesste / 4 - 4) + "Jahr=13\n"
        << Einstellungen{13, false, 290, 180} << QStringList();
}

void TestEinstellungen::lesen() {
    QFETCH(QByteArray, inhalt);
    QFETCH(Einstellungen, erwartet);
    QFETCH(QStringList, fehler);
    const QString datei = pfad(Dateiname);
    Schreibe(datei, inhalt);

    const auto gelesen = LeseEinstellungen(datei);

    QCOMPARE(gelesen.werte, erwartet);
    QCOMPARE(gelesen.fehler, fehler);
    QCOMPARE(gelesen.zuGross, std::nullopt);
}

void TestEinstellungen::zuGross_data() {
    QTest::addColumn<qsizetype>("groesse");

    QTest::newRow("ein Byte über 1 MiB") << Groesste + 1;
    QTest::newRow("50 MB") << qsizetype{50} * 1000 * 1000;
}

// A file above 1 MiB is no settings file of this program: it is not read,
// the defaults hold and the message says so, and a close leaves it as it is.
void TestEinstellungen::zuGross() {
    QFETCH(qsizetype, groesse);
    const QString datei = pfad(Dateiname);
    const QByteArray kopf("[Tab]\r\nJahr=3\r\n[Fremd]\r\n");
    const QByteArray inhalt = kopf + QByteArray("a=b\r\n").repeated((groesse - kopf.size()) / 5) +
                              QByteArray((groesse - kopf.size()) % 5, ';');
    QCOMPARE(inhalt.size(), groesse);
    Schreibe(datei, inhalt);

    const auto gelesen = LeseEinstellungen(datei);
    const auto fehler = SchreibeEinstellungen(Neu, datei);

    QCOMPARE(gelesen.werte, Einstellungen{});
    QCOMPARE(gelesen.fehler, QStringList());
    QCOMPARE(gelesen.zuGross,
             datei + QStringLiteral(" ist größer als 1 MiB und damit keine Einstellungsdatei "
                                    "dieses Programms. Es startet mit den Vorgaben und lässt "
                                    "die Datei, wie sie ist."));
    QCOMPARE(fehler, Schreibfehler(datei));
    QVERIFY(Inhalt(datei) == inhalt);
    QCOMPARE(QDir(ordner->path()).entryList(QDir::Files | QDir::Hidden), QStringList{Dateiname});
}

void TestEinstellungen::nichtLesbar_data() {
    QTest::addColumn<bool>("ordnerStattDatei");

    QTest::newRow("ein Ordner an Stelle der Datei") << true;
    QTest::newRow("Datei ohne Leserecht") << false;
}

// A settings file that cannot be read is treated like a missing one.
void TestEinstellungen::nichtLesbar() {
    QFETCH(bool, ordnerStattDatei);
    const QString datei = pfad(Dateiname);
    if (ordnerStattDatei) {
        QVERIFY(QDir().mkpath(datei));
    } else {
        if (!RechteGelten(ordner->path())) QSKIP("file permissions do not stop this user (root)");
        Schreibe(datei, "[Tab]\nJahr=3\n");
        QVERIFY(QFile::setPermissions(datei, QFile::WriteOwner));
    }

    const auto gelesen = LeseEinstellungen(datei);

    QCOMPARE(gelesen.werte, Einstellungen{});
    QCOMPARE(gelesen.fehler, QStringList());
}

// A new file, in folders that do not exist yet, is laid out as the Windows
// program lays it out.
void TestEinstellungen::neueDatei() {
    const QString datei = pfad(QStringLiteral("Marvold-Software/ESt/brisolt.ini"));

    QCOMPARE(SchreibeEinstellungen(Einstellungen{23, false, 290, 180}, datei), std::nullopt);

    QCOMPARE(
        Inhalt(datei),
        QByteArray("[Tab]\r\nJahr=23\r\nZeichen=0\r\n\r\n[Lage]\r\nlinks=290\r\noben=180\r\n"));
}

// The double size gets its section after the design's two once it is used,
// and keeps it, with 0, when the window is back at normal size.
void TestEinstellungen::doppelteGroesse() {
    const QString datei = pfad(Dateiname);
    const QByteArray entwurf(
        "[Tab]\r\nJahr=23\r\nZeichen=0\r\n\r\n[Lage]\r\nlinks=290\r\noben=180\r\n");

    QCOMPARE(SchreibeEinstellungen(Einstellungen{23, false, 290, 180, true}, datei), std::nullopt);
    QCOMPARE(Inhalt(datei), entwurf + "\r\n[Ansicht]\r\ndoppelt=1\r\n");

    QCOMPARE(SchreibeEinstellungen(Einstellungen{23, false, 290, 180, false}, datei), std::nullopt);
    QCOMPARE(Inhalt(datei), entwurf + "\r\n[Ansicht]\r\ndoppelt=0\r\n");
    QCOMPARE(LeseEinstellungen(datei).werte, (Einstellungen{23, false, 290, 180, false}));
}

void TestEinstellungen::bestehendeDatei_data() {
    QTest::addColumn<QByteArray>("vorher");
    QTest::addColumn<QByteArray>("nachher");

    QTest::newRow("fremde Abschnitte, Schlüssel und Kommentare bleiben, Byte für Byte")
        << QByteArray(
               "; RV ESt\r\n"
               "\r\n"
               "; Auswahl\r\n"
               "[Tab]\r\n"
               "jahr=3\r\n"
               "\r\n"
               "; 1 = EUR\r\n"
               "ZEICHEN=0\r\n"
               "Farbe=gr\xFCn\r\n"
               "\r\n"
               "[Fremd]\r\n"
               "a=1\r\n"
               "\r\n"
               "# Fenster\r\n"
               "; auf dem zweiten Schirm\r\n"
               "[LAGE]\r\n"
               "Links=1\r\n"
               "oben=2\r\n"
               "\r\n"
               "[Leer]\r\n")
        << QByteArray(
               "; RV ESt\r\n"
               "\r\n"
               "; Auswahl\r\n"
               "[Tab]\r\n"
               "jahr=5\r\n"
               "\r\n"
               "; 1 = EUR\r\n"
               "ZEICHEN=1\r\n"
               "Farbe=gr\xFCn\r\n"
               "\r\n"
               "[Fremd]\r\n"
               "a=1\r\n"
               "\r\n"
               "# Fenster\r\n"
               "; auf dem zweiten Schirm\r\n"
               "[LAGE]\r\n"
               "Links=-10\r\n"
               "oben=20\r\n"
               "\r\n"
               "[Leer]\r\n");
    QTest::newRow("Zeilenende LF bleibt")
        << QByteArray("[Tab]\nJahr=1\n")
        << QByteArray("[Tab]\nJahr=5\nZeichen=1\n\n[Lage]\nlinks=-10\noben=20\n");
    QTest::newRow("fehlende Schlüssel kommen ans Ende ihres Abschnitts")
        << QByteArray("[Lage]\r\noben=1\r\n\r\n[Tab]\r\nZeichen=0\r\n")
        << QByteArray("[Lage]\r\noben=20\r\nlinks=-10\r\n\r\n[Tab]\r\nZeichen=1\r\nJahr=5\r\n");
    QTest::newRow("Byte-Order-Mark bleibt")
        << QByteArray(
               "\xEF\xBB\xBF[Tab]\r\nJahr=1\r\nZeichen=0\r\n\r\n[Lage]\r\nlinks=1\r\noben=1\r\n")
        << QByteArray(
               "\xEF\xBB\xBF[Tab]\r\nJahr=5\r\nZeichen=1\r\n\r\n[Lage]\r\nlinks=-10\r\noben="
               "20\r\n");
    QTest::newRow("NUL-Bytes in fremden Werten und Kommentaren bleiben, und was nach ihnen kommt")
        << QByteArray("; a") + '\0' + "b\n[Fremd]\nx=1" + '\0' + '\x01' + "2\n\n[Tab]\nJahr=1\n"
        << QByteArray("; a") + '\0' + "b\n\n[Fremd]\nx=1" + '\0' + '\x01' +
               "2\n\n[Tab]\nJahr=5\nZeichen=1\n\n[Lage]\nlinks=-10\noben=20\n";
    QTest::newRow("leere Datei wie neu")
        << QByteArray()
        << QByteArray("[Tab]\r\nJahr=5\r\nZeichen=1\r\n\r\n[Lage]\r\nlinks=-10\r\noben=20\r\n");

    // What the INI library tidies when it writes a file back.
    QTest::newRow("Windows ohne Leerzeile: eine Leerzeile vor dem zweiten Abschnitt")
        << QByteArray("[Tab]\r\nJahr=23\r\nZeichen=0\r\n[Lage]\r\nlinks=290\r\noben=180\r\n")
        << QByteArray("[Tab]\r\nJahr=5\r\nZeichen=1\r\n\r\n[Lage]\r\nlinks=-10\r\noben=20\r\n");
    QTest::newRow("Blanks, Kommentar am Ende, Unlesbares und Doppeltes fallen weg")
        << QByteArray(
               "; oben\r\n[Tab]\r\n  Jahr = 1 \r\nkein Schluessel\r\nJahr=2\r\n\r\n\r\n"
               "[Lage]\r\nx = y\r\n[Tab]\r\nZeichen=1\r\n; am Ende\r\n")
        << QByteArray(
               "; oben\r\n\r\n[Tab]\r\nJahr=5\r\nZeichen=1\r\n\r\n"
               "[Lage]\r\nx=y\r\nlinks=-10\r\noben=20\r\n");
}

// Writing over an existing file changes the four values and keeps the rest;
// a second write of the same values changes nothing.
void TestEinstellungen::bestehendeDatei() {
    QFETCH(QByteArray, vorher);
    QFETCH(QByteArray, nachher);
    const QString datei = pfad(Dateiname);
    Schreibe(datei, vorher);

    QCOMPARE(SchreibeEinstellungen(Neu, datei), std::nullopt);
    QCOMPARE(Inhalt(datei), nachher);

    QCOMPARE(SchreibeEinstellungen(Neu, datei), std::nullopt);
    QCOMPARE(Inhalt(datei), nachher);
    QCOMPARE(LeseEinstellungen(datei).werte, Neu);
}

void TestEinstellungen::kirchensteuerSchreiben_data() {
    QTest::addColumn<QByteArray>("vorher");
    QTest::addColumn<int>("kirchensteuer");
    QTest::addColumn<QByteArray>("nachher");

    const QByteArray ohne("[Tab]\r\nJahr=3\r\nZeichen=0\r\n\r\n[Lage]\r\nlinks=1\r\noben=2\r\n");
    QTest::newRow("keine gewählt, keine in der Datei: die Datei bleibt ohne") << ohne << 0 << ohne;
    QTest::newRow("keine gewählt, neue Datei: ohne Abschnitt") << QByteArray() << 0 << ohne;
    QTest::newRow("9 gewählt: ein Abschnitt nach den anderen")
        << ohne << 9 << ohne + "\r\n[Zuschlag]\r\nKirchensteuer=9\r\n";
    QTest::newRow("8 gewählt, neue Datei")
        << QByteArray() << 8 << ohne + "\r\n[Zuschlag]\r\nKirchensteuer=8\r\n";
    QTest::newRow("zurück zu keiner: 0 bleibt vermerkt")
        << ohne + "\r\n[Zuschlag]\r\nKirchensteuer=9\r\n"
        << 0 << ohne + "\r\n[Zuschlag]\r\nKirchensteuer=0\r\n";
    QTest::newRow("ein falscher Wert wird überschrieben, die Schreibung bleibt")
        << QByteArray("[zuschlag]\nkirchensteuer=abc\n[Tab]\nJahr=3\n") << 0
        << QByteArray(
               "[zuschlag]\nkirchensteuer=0\n\n[Tab]\nJahr=3\nZeichen=0\n\n[Lage]\nlinks=1\noben="
               "2\n");
}

// The church tax goes into its own section only where it says something.
void TestEinstellungen::kirchensteuerSchreiben() {
    QFETCH(QByteArray, vorher);
    QFETCH(int, kirchensteuer);
    QFETCH(QByteArray, nachher);
    const QString datei = pfad(Dateiname);
    if (!vorher.isEmpty()) Schreibe(datei, vorher);
    const Einstellungen werte{3, false, 1, 2, false, kirchensteuer};

    QCOMPARE(SchreibeEinstellungen(werte, datei), std::nullopt);

    QCOMPARE(Inhalt(datei), nachher);
    QCOMPARE(LeseEinstellungen(datei).werte, werte);
}

void TestEinstellungen::progressionSchreiben_data() {
    QTest::addColumn<QByteArray>("vorher");
    QTest::addColumn<qint64>("progression");
    QTest::addColumn<qint64>("ausserordentlich");
    QTest::addColumn<QByteArray>("nachher");

    const QByteArray ohne("[Tab]\r\nJahr=3\r\nZeichen=0\r\n\r\n[Lage]\r\nlinks=1\r\noben=2\r\n");
    QTest::newRow("keine, nie gebraucht: die Datei bleibt ohne")
        << ohne << qint64(0) << qint64(0) << ohne;
    QTest::newRow("gegeben: im Abschnitt der Kirchensteuer")
        << ohne << qint64(-300050) << qint64(0)
        << ohne + "\r\n[Zuschlag]\r\nProgression=-300050\r\n";
    QTest::newRow("zurück zu keiner: 0 bleibt vermerkt")
        << ohne + "\r\n[Zuschlag]\r\nProgression=2000000\r\n"
        << qint64(0) << qint64(0) << ohne + "\r\n[Zuschlag]\r\nProgression=0\r\n";
    // the extraordinary income the same way, after the progression income
    QTest::newRow("außerordentliche Einkünfte gegeben")
        << ohne << qint64(0) << qint64(2500000)
        << ohne + "\r\n[Zuschlag]\r\nAusserordentlich=2500000\r\n";
    QTest::newRow("außerordentliche Einkünfte zurück zu keinen")
        << ohne + "\r\n[Zuschlag]\r\nProgression=5\r\nAusserordentlich=2500000\r\n"
        << qint64(5) << qint64(0)
        << ohne + "\r\n[Zuschlag]\r\nProgression=5\r\nAusserordentlich=0\r\n";
}

// The progression income and the extraordinary income are written only once
// they were used, as the church tax.
void TestEinstellungen::progressionSchreiben() {
    QFETCH(QByteArray, vorher);
    QFETCH(qint64, progression);
    QFETCH(qint64, ausserordentlich);
    QFETCH(QByteArray, nachher);
    const QString datei = pfad(Dateiname);
    Schreibe(datei, vorher);
    Einstellungen werte{3, false, 1, 2, false, 0};
    werte.progression = progression;
    werte.ausserordentlich = ausserordentlich;

    QCOMPARE(SchreibeEinstellungen(werte, datei), std::nullopt);

    QCOMPARE(Inhalt(datei), nachher);
    QCOMPARE(LeseEinstellungen(datei).werte, werte);
}

void TestEinstellungen::partnerSchreiben_data() {
    QTest::addColumn<QByteArray>("vorher");
    QTest::addColumn<std::optional<std::int64_t>>("partner");
    QTest::addColumn<QByteArray>("nachher");

    const QByteArray ohne("[Tab]\r\nJahr=3\r\nZeichen=0\r\n\r\n[Lage]\r\nlinks=1\r\noben=2\r\n");
    QTest::newRow("keiner, nie gebraucht: die Datei bleibt ohne")
        << ohne << std::optional<std::int64_t>() << ohne;
    QTest::newRow("ohne Einkommen: gegeben und vermerkt")
        << ohne << std::optional<std::int64_t>(0) << ohne + "\r\n[Zuschlag]\r\nPartner=0\r\n";
    QTest::newRow("zurück zu keinem: leer vermerkt")
        << ohne + "\r\n[Zuschlag]\r\nPartner=3000000\r\n"
        << std::optional<std::int64_t>() << ohne + "\r\n[Zuschlag]\r\nPartner=\r\n";
}

// Spouse 2's income is written only once it was used, and no partner then
// as an empty value, which reads back as none.
void TestEinstellungen::partnerSchreiben() {
    QFETCH(QByteArray, vorher);
    QFETCH(std::optional<std::int64_t>, partner);
    QFETCH(QByteArray, nachher);
    const QString datei = pfad(Dateiname);
    Schreibe(datei, vorher);
    Einstellungen werte{3, false, 1, 2, false, 0};
    werte.partner = partner;

    QCOMPARE(SchreibeEinstellungen(werte, datei), std::nullopt);

    QCOMPARE(Inhalt(datei), nachher);
    QCOMPARE(LeseEinstellungen(datei).werte, werte);
}

void TestEinstellungen::schreibfehler_data() {
    QTest::addColumn<QString>("fall");

    QTest::newRow("über der Datei eine Datei statt eines Ordners") << "Datei statt Ordner";
    QTest::newRow("ein Ordner an Stelle der Datei") << "Ordner statt Datei";
    QTest::newRow("Verknüpfungen im Kreis") << "Kreis";
    QTest::newRow("Datei ohne Schreibrecht") << "Datei schreibgeschützt";
    QTest::newRow("Ordner ohne Schreibrecht") << "Ordner schreibgeschützt";
}

// A write that cannot be done gives the message with the path and leaves
// whatever was there as it was, without a temporary file beside it.
void TestEinstellungen::schreibfehler() {
    QFETCH(QString, fall);
    const QByteArray alt("[Tab]\r\nJahr=3\r\n");
    const QString unterordner = pfad(QStringLiteral("ESt"));
    QString datei = unterordner + QStringLiteral("/brisolt.ini");
    QVERIFY(QDir().mkpath(unterordner));

    if (fall == "Datei statt Ordner") {
        Schreibe(pfad(QStringLiteral("Marvold-Software")), alt);
        datei = pfad(QStringLiteral("Marvold-Software/ESt/brisolt.ini"));
    } else if (fall == "Ordner statt Datei") {
        QVERIFY(QDir().mkpath(datei));
    } else if (fall == "Kreis") {
        QVERIFY(QFile::link(QStringLiteral("b.ini"), unterordner + QStringLiteral("/a.ini")));
        QVERIFY(QFile::link(QStringLiteral("a.ini"), unterordner + QStringLiteral("/b.ini")));
        datei = unterordner + QStringLiteral("/a.ini");
    } else {
        if (!RechteGelten(ordner->path())) QSKIP("file permissions do not stop this user (root)");
        Schreibe(datei, alt);
        const bool ordnerGeschuetzt = fall == "Ordner schreibgeschützt";
        QVERIFY(QFile::setPermissions(
            ordnerGeschuetzt ? unterordner : datei,
            ordnerGeschuetzt ? QFile::ReadOwner | QFile::ExeOwner : QFile::ReadOwner));
    }
    const QStringList vorher = QDir(unterordner).entryList(QDir::AllEntries | QDir::System);

    const std::optional<QString> fehler = SchreibeEinstellungen(Neu, datei);
    QFile::setPermissions(unterordner, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QCOMPARE(fehler, std::optional<QString>(Schreibfehler(datei)));
    QCOMPARE(QDir(unterordner).entryList(QDir::AllEntries | QDir::System), vorher);
    if (QFileInfo(datei).isFile()) QCOMPARE(Inhalt(datei), alt);
    if (fall == "Datei statt Ordner")
        QCOMPARE(Inhalt(pfad(QStringLiteral("Marvold-Software"))), alt);
}

void TestEinstellungen::verknuepfung_data() {
    QTest::addColumn<std::optional<QByteArray>>("ziel");     // nothing: the link leads nowhere
    QTest::addColumn<std::optional<QByteArray>>("nachher");  // nothing: left alone

    const QByteArray neu("[Tab]\r\nJahr=5\r\nZeichen=1\r\n\r\n[Lage]\r\nlinks=-10\r\noben=20\r\n");
    using Text = std::optional<QByteArray>;
    QTest::newRow("auf eine Datei in einem anderen Ordner")
        << Text("; aufbewahrt\r\n\r\n[Tab]\r\nJahr=3\r\n") << Text("; aufbewahrt\r\n\r\n" + neu);
    QTest::newRow("ins Leere") << Text() << Text(neu);
    QTest::newRow("auf eine leere Datei") << Text("") << Text(neu);
    QTest::newRow("auf eine Datei mit Byte-Order-Mark, nur [Lage]")
        << Text("\xEF\xBB\xBF[lage]\nlinks=1\n")
        << Text("\xEF\xBB\xBF[lage]\nlinks=-10\noben=20\n\n[Tab]\nJahr=5\nZeichen=1\n");

    // Anything else that bears the name stays as it is.
    QTest::newRow("auf ein Skript") << Text("#!/bin/sh\n[ -d \"$HOME\" ] && echo da\n") << Text();
    QTest::newRow("auf einen Text") << Text("Milch\nBrot\n") << Text();
    QTest::newRow("auf die INI-Datei eines anderen Programms")
        << Text("[Allgemein]\nFarbe=blau\n") << Text();
    QTest::newRow("auf eine Einstellungsdatei mit einer Zeile, die verloren ginge")
        << Text("[Tab]\r\nJahr=3\r\nkein Schluessel\r\n") << Text();
    QTest::newRow("auf eine Einstellungsdatei mit einem offenen Abschnitt")
        << Text("[Tab]\nJahr=3\n[Lage\n") << Text();
}

// The settings file may be a symbolic link, e.g. into a folder of kept
// configuration files: the file it points to is written and the link stays,
// when that file is this program's settings file or none at all yet.
void TestEinstellungen::verknuepfung() {
    QFETCH(std::optional<QByteArray>, ziel);
    QFETCH(std::optional<QByteArray>, nachher);
    const QString zieldatei = pfad(QStringLiteral("aufbewahrt/brisolt.ini"));
    const QString datei = pfad(QStringLiteral("ESt/brisolt.ini"));
    QVERIFY(QDir().mkpath(pfad(QStringLiteral("aufbewahrt"))));
    QVERIFY(QDir().mkpath(pfad(QStringLiteral("ESt"))));
    if (ziel) Schreibe(zieldatei, *ziel);
    QVERIFY(QFile::link(QStringLiteral("../aufbewahrt/brisolt.ini"), datei));

    const std::optional<QString> fehler = SchreibeEinstellungen(Neu, datei);

    QVERIFY(QFileInfo(datei).isSymLink());
    QCOMPARE(QFileInfo(datei).symLinkTarget(), zieldatei);
    QCOMPARE(QDir(pfad(QStringLiteral("aufbewahrt"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{Dateiname});
    if (nachher) {
        QCOMPARE(fehler, std::nullopt);
        QCOMPARE(Inhalt(zieldatei), *nachher);
        QCOMPARE(LeseEinstellungen(datei).werte, Neu);
    } else {
        QCOMPARE(fehler, Schreibfehler(datei));
        QCOMPARE(Inhalt(zieldatei), *ziel);
    }
}

// The curves window's section is read whole or not at all, without a
// message: any key missing or no integer, or a size below 1, gives no place.
void TestEinstellungen::kurvenfensterLesen_data() {
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<bool>("da");
    QTest::addColumn<QRect>("lage");  // links, oben, breite, hoehe

    const QByteArray tab = "[Tab]\r\nJahr=23\r\n\r\n";
    QTest::newRow("whole section") << tab +
                                          "[Steuerkurven]\r\nlinks=300\r\noben=200\r\n"
                                          "breite=700\r\nhoehe=450\r\n"
                                   << true << QRect(300, 200, 700, 450);
    QTest::newRow("names in any case, hex and negative")
        << QByteArray("[steuerkurven]\nLINKS=-20\noben=$10\nBreite=640\nhoehe= 400\n") << true
        << QRect(-20, 16, 640, 400);
    QTest::newRow("no file section") << tab << false << QRect();
    QTest::newRow("key missing") << QByteArray("[Steuerkurven]\nlinks=1\noben=2\nbreite=3\n")
                                 << false << QRect();
    QTest::newRow("no integer") << QByteArray(
                                       "[Steuerkurven]\nlinks=1\noben=2\nbreite=3x\nhoehe=4\n")
                                << false << QRect();
    QTest::newRow("empty value") << QByteArray(
                                        "[Steuerkurven]\nlinks=\noben=2\nbreite=3\nhoehe=4\n")
                                 << false << QRect();
    QTest::newRow("width 0") << QByteArray("[Steuerkurven]\nlinks=1\noben=2\nbreite=0\nhoehe=4\n")
                             << false << QRect();
    QTest::newRow("height negative")
        << QByteArray("[Steuerkurven]\nlinks=1\noben=2\nbreite=3\nhoehe=-4\n") << false << QRect();
    QTest::newRow("keys in the main window's section")
        << QByteArray("[Lage]\nlinks=1\noben=2\nbreite=3\nhoehe=4\n") << false << QRect();
}

void TestEinstellungen::kurvenfensterLesen() {
    QFETCH(QByteArray, inhalt);
    QFETCH(bool, da);
    QFETCH(QRect, lage);
    const QString datei = pfad(Dateiname);
    Schreibe(datei, inhalt);
    const std::optional<Kurvenfensterlage> gelesen = LeseKurvenfensterlage(datei);
    QCOMPARE(gelesen.has_value(), da);
    if (da) QCOMPARE(QRect(gelesen->links, gelesen->oben, gelesen->breite, gelesen->hoehe), lage);
    // the main window's values are read as ever beside it
    QCOMPARE(LeseEinstellungen(datei).fehler, QStringList());
}

// The section is added to a file as the main window's keys are, the rest
// byte for byte as it was; the main window's write keeps it in turn. A file
// that cannot be written gives the main window's message.
void TestEinstellungen::kurvenfensterSchreiben() {
    const QString datei = pfad(Dateiname);
    const QByteArray alt =
        "; RV ESt\r\n\r\n[Tab]\r\nJahr=23\r\nZeichen=0\r\n\r\n[Lage]\r\n"
        "links=290\r\noben=180\r\n";
    Schreibe(datei, alt);
    const Kurvenfensterlage lage{-5, 40, 800, 500};
    QCOMPARE(SchreibeKurvenfensterlage(lage, datei), std::nullopt);
    QCOMPARE(Inhalt(datei), alt +
                                "\r\n[Steuerkurven]\r\nlinks=-5\r\noben=40\r\nbreite=800\r\n"
                                "hoehe=500\r\n");
    QVERIFY(LeseKurvenfensterlage(datei) == lage);

    Einstellungen werte;
    werte.jahr = 3;
    QCOMPARE(SchreibeEinstellungen(werte, datei), std::nullopt);
    QVERIFY(LeseKurvenfensterlage(datei) == lage);
    QCOMPARE(LeseEinstellungen(datei).werte, werte);

    // a new file holds the section alone, and stays a settings file of ours
    const QString neu = pfad("neu/brisolt.ini");
    QCOMPARE(SchreibeKurvenfensterlage(lage, neu), std::nullopt);
    QCOMPARE(Inhalt(neu), QByteArray("[Steuerkurven]\r\nlinks=-5\r\noben=40\r\nbreite=800\r\n"
                                     "hoehe=500\r\n"));
    const QString verweis = pfad("verweis.ini");
    QVERIFY(QFile::link(neu, verweis));
    QCOMPARE(SchreibeEinstellungen(werte, verweis), std::nullopt);
    QCOMPARE(LeseEinstellungen(neu).werte, werte);

    const QString ordnerStattDatei = pfad("ordner.ini");
    QVERIFY(QDir().mkpath(ordnerStattDatei));
    QCOMPARE(SchreibeKurvenfensterlage(lage, ordnerStattDatei),
             QStringLiteral("In %1 kann nicht geschrieben werden.")
                 .arg(QDir::toNativeSeparators(ordnerStattDatei)));
}

// Written through a link, another user's settings file stays that user's
// (root keeps owner and group for it); the link stays a link.
void TestEinstellungen::verknuepfungZuFremderDatei() {
    if (::geteuid() != 0) QSKIP("a file of another user needs root to be made");
    const QString ziel = pfad(QStringLiteral("fremd.ini"));
    {
        QFile datei(ziel);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write("[Tab]\nJahr=3\n");
    }
    const QByteArray name = QFile::encodeName(ziel);
    QCOMPARE(::chown(name.constData(), 65534, 65534), 0);
    const QString verweis = pfad(QStringLiteral("brisolt.ini"));
    QVERIFY(QFile::link(ziel, verweis));

    QCOMPARE(SchreibeEinstellungen(Neu, verweis), std::nullopt);

    QVERIFY(QFileInfo(verweis).isSymLink());
    QCOMPARE(LeseEinstellungen(verweis).werte, Neu);
    struct stat info {};
    QCOMPARE(::stat(name.constData(), &info), 0);
    QCOMPARE(info.st_uid, uid_t{65534});
    QCOMPARE(info.st_gid, gid_t{65534});
}

namespace {

// Every input of the wage tax's window away from its default.
Lohneinstellungen AlleLohnwerte() {
    Lohneinstellungen w;
    w.jahr = 2023;
    w.vorfassung = 1;
    w.zeitraum = 4;
    w.lohn = 12345;
    w.steuerklasse = 4;
    w.faktor = 950;
    w.kinderfreibetraege = 15;
    w.kirchensteuer = 9;
    w.zusatzbeitrag = 0;
    w.kinderlos = w.sachsen = w.keineRente = w.ost = w.keineArbeitslosen = 1;
    w.kinderabschlaege = 4;
    w.privat = 2;
    w.privatBeitrag = 45000;
    w.zuschuss = 20000;
    w.altersentlastung = 1;
    w.altersjahr = 2012;
    w.freibetrag = 10000;
    w.hinzurechnung = 5000;
    return w;
}

}  // namespace

void TestEinstellungen::lohnLesen_data() {
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<Lohneinstellungen>("erwartet");
    QTest::newRow("ohne Abschnitt") << QByteArray("[Tab]\r\nJahr=3\r\n") << Lohneinstellungen{};
    QTest::newRow("jeder Schlüssel")
        << QByteArray(
               "[Lohnsteuer]\nJahr=2023\nVorfassung=1\nZeitraum=4\nLohn=12345\n"
               "Steuerklasse=4\nFaktor=950\nKinderfreibetraege=15\nKirchensteuer=9\n"
               "Zusatzbeitrag=0\nKinderlos=1\nKinderabschlaege=4\nSachsen=1\nPrivat=2\n"
               "PrivatBeitrag=45000\nZuschuss=20000\nKeineRente=1\nOst=1\n"
               "KeineArbeitslosen=1\nAltersentlastung=1\nAltersjahr=2012\n"
               "Freibetrag=10000\nHinzurechnung=5000\n")
        << AlleLohnwerte();
    Lohneinstellungen klein;
    klein.steuerklasse = 3;
    klein.lohn = 400000;
    QTest::newRow("Namen ohne Rücksicht auf Großschreibung, Blanks davor")
        << QByteArray("[lohnsteuer]\nSTEUERKLASSE = 3\nlohn=  +400000\n") << klein;
    // each value beside its range, or no integer: that key's default, the
    // others as they stand
    Lohneinstellungen kinderlos;
    kinderlos.kinderlos = 1;
    QTest::newRow("außerhalb oder keine Zahl")
        << QByteArray(
               "[Lohnsteuer]\nSteuerklasse=7\nFaktor=0\nFaktor=1001\nKirchensteuer=7\n"
               "Zeitraum=x\nLohn=-1\nZusatzbeitrag=1001\nSachsen=2\nKinderabschlaege=5\n"
               "Privat=3\nKinderfreibetraege=201\nLohn=100000000001\nKinderlos=1\n"
               "Vorfassung=$1\nJahr=\n")
        << kinderlos;
    QTest::newRow("Zusatzbeitrag leer: der Durchschnitt")
        << QByteArray("[Lohnsteuer]\nZusatzbeitrag=\n") << Lohneinstellungen{};
}

// The section's keys, each strictly and within its range.
void TestEinstellungen::lohnLesen() {
    QFETCH(QByteArray, inhalt);
    QFETCH(Lohneinstellungen, erwartet);
    const QString datei = pfad(Dateiname);
    Schreibe(datei, inhalt);
    QVERIFY(LeseLohneinstellungen(datei) == erwartet);
}

void TestEinstellungen::lohnSchreiben_data() {
    QTest::addColumn<QByteArray>("vorher");
    QTest::addColumn<Lohneinstellungen>("werte");
    QTest::addColumn<QByteArray>("nachher");
    const QByteArray ohne("[Tab]\r\nJahr=3\r\nZeichen=0\r\n");
    QTest::newRow("nichts gegeben: die Datei bleibt ohne") << ohne << Lohneinstellungen{} << ohne;
    Lohneinstellungen klasse3;
    klasse3.steuerklasse = 3;
    QTest::newRow("nur was gegeben ist")
        << ohne << klasse3 << ohne + "\r\n[Lohnsteuer]\r\nSteuerklasse=3\r\n";
    QTest::newRow("zurück zur Vorgabe und zum Durchschnitt: vermerkt")
        << ohne + "\r\n[Lohnsteuer]\r\nlinks=5\r\nSteuerklasse=3\r\nZusatzbeitrag=250\r\n"
        << Lohneinstellungen{}
        << ohne + "\r\n[Lohnsteuer]\r\nlinks=5\r\nSteuerklasse=1\r\nZusatzbeitrag=\r\n";
}

// Written where it says something, beside the window's place in the same
// section, and read back as written.
void TestEinstellungen::lohnSchreiben() {
    QFETCH(QByteArray, vorher);
    QFETCH(Lohneinstellungen, werte);
    QFETCH(QByteArray, nachher);
    const QString datei = pfad(Dateiname);
    Schreibe(datei, vorher);
    QCOMPARE(SchreibeLohneinstellungen(werte, datei), std::nullopt);
    QCOMPARE(Inhalt(datei), nachher);
    QVERIFY(LeseLohneinstellungen(datei) == werte);
    QCOMPARE(SchreibeLohneinstellungen(AlleLohnwerte(), datei), std::nullopt);
    QVERIFY(LeseLohneinstellungen(datei) == AlleLohnwerte());
    QCOMPARE(LeseEinstellungen(datei).werte.jahr, 3);
}

QTEST_GUILESS_MAIN(TestEinstellungen)
#include "tst_einstellungen.moc"
