#include "ConsistencyCheck.h"
#include "FuzzyIndex.h"
#include "FuzzyScore.h"
#include "ImageListRow.h"
#include "MemoryLocation.h"
#include "PgCluster.h"
#include "TmxWriter.h"
#include "TranslationMemory.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <memory>

namespace {

const LanguagePair kEnDe{"en", "de"};
const LanguagePair kEnFr{"en", "fr"};
const char kAdmin[] = "tst-memory-admin";
const QString kOeffnen = u"\u00d6ffnen"_qs;
const QString kSchliessen = u"Schlie\u00dfen"_qs;

std::unique_ptr<TranslationMemory> openMemory(const MemoryLocation& location,
                                              TranslationMemory::Options options = {})
{
    auto memory = std::make_unique<TranslationMemory>(options);
    memory->open(location);
    return memory;
}

bool waitFuzzy(const TranslationMemory& memory)
{
    return QTest::qWaitFor([&] { return memory.isFuzzyReady(); }, 20000);
}

QStringList targetsOf(const std::vector<Suggestion>& suggestions)
{
    QStringList out;
    for (const Suggestion& s : suggestions)
        out << s.target;
    return out;
}

// Lifts the immutable flag the read-only case sets, also when the case fails.
struct Immutable {
    QString path;
    ~Immutable()
    {
        if (!path.isEmpty())
            QProcess::execute("chattr", {"-i", path});
    }
};

} // namespace

#define FRESH_LOCATION(backend)                                                                    \
    const std::optional<MemoryLocation> fresh = freshLocation(backend);                            \
    if (!fresh)                                                                                    \
        QSKIP(qPrintable("no PostgreSQL server: " + m_clusterError));                              \
    const MemoryLocation location = *fresh

class tst_Memory : public QObject {
    Q_OBJECT

private:
    // A location with an empty memory, or nullopt when the back end is missing.
    std::optional<MemoryLocation> freshLocation(const QString& backend)
    {
        if (backend == QLatin1String("sqlite"))
            return MemoryLocation::sqlite(m_dir.filePath(u"tm%1.sqlite"_qs.arg(++m_files)));
        if (!m_cluster.isRunning())
            return std::nullopt;
        QSqlQuery drop(QSqlDatabase::database(QLatin1String(kAdmin)));
        if (!drop.exec("DROP TABLE IF EXISTS tm_unit, tm_schema"))
            return std::nullopt;
        return MemoryLocation::fromText(m_cluster.url());
    }
    void addBackends()
    {
        QTest::addColumn<QString>("backend");
        QTest::newRow("sqlite") << "sqlite";
        QTest::newRow("postgresql") << "postgresql";
    }
    QTemporaryDir m_dir;
    int m_files = 0;
    PgCluster m_cluster;
    QString m_clusterError;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        if (!m_cluster.start(&m_clusterError))
            return;
        QSqlDatabase admin = QSqlDatabase::addDatabase("QPSQL", QLatin1String(kAdmin));
        const MemoryLocation location = MemoryLocation::fromText(m_cluster.url());
        admin.setHostName(location.host);
        admin.setPort(location.port);
        admin.setUserName(location.user);
        admin.setDatabaseName(location.database);
        QVERIFY2(admin.open(), qPrintable(admin.lastError().text()));
        QSqlQuery(admin).exec("SET client_min_messages = warning");
    }
    void cleanupTestCase()
    {
        QSqlDatabase::database(QLatin1String(kAdmin), false).close();
        QSqlDatabase::removeDatabase(QLatin1String(kAdmin));
        m_cluster.stop();
    }
    void fuzzyScore_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<double>("score");
        const auto row = [](const char* name, const QString& a, const QString& b, double score) {
            QTest::newRow(name) << a << b << score;
        };
        row("one empty", {}, u"abc"_qs, 0.0);
        row("kitten", u"kitten"_qs, u"sitting"_qs, 1.0 - 3.0 / 7.0);
        row("case counts", u"Save"_qs, u"save"_qs, 0.75);
        row("order", u"abcd"_qs, u"dcba"_qs, 0.0);
        row("insertion", u"Save the file"_qs, u"Save the files"_qs, 1.0 - 1.0 / 14.0);
        row("emoji is one character", u"a\U0001F600"_qs, u"a\U0001F601"_qs, 0.5);
        row("nul", QString(QChar(0)) + u"b"_qs, u"ab"_qs, 0.5);
    }
    void fuzzyScore()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(double, score);
        QCOMPARE(FuzzyScore::similarity(a, b), score);
        // A limit below the distance gives limit + 1, whatever the true distance.
        const std::u32string x = FuzzyScore::codePoints(a);
        const std::u32string y = FuzzyScore::codePoints(b);
        const int distance = FuzzyScore::editDistance(x, y);
        QCOMPARE(FuzzyScore::editDistance(x, y, distance), distance);
        if (distance > 0)
            QCOMPARE(FuzzyScore::editDistance(x, y, distance - 1), distance);
    }
    void fuzzyIndexAgreesWithFullScan()
    {
        // A small alphabet gives many near matches, so bounds and cut-offs matter.
        QRandomGenerator random(7);
        auto text = [&] {
            QString s;
            const int length = random.bounded(3, 30);
            for (int i = 0; i < length; ++i)
                s += QChar(u"abcd e"[random.bounded(6)]);
            return s;
        };
        FuzzyIndex index;
        std::vector<QString> sources;
        for (int i = 0; i < 3000; ++i) {
            sources.push_back(text());
            index.add(i + 1, sources.back(), i % 10 == 0 ? kEnFr : kEnDe);
        }
        for (int q = 0; q < 60; ++q) {
            const QString query =
                q % 2 ? text() : sources[static_cast<size_t>(q * 37)].left(15) + "b";
            std::vector<FuzzyIndex::Hit> expected;
            for (size_t i = 0; i < sources.size(); ++i) {
                const double score = FuzzyScore::similarity(query, sources[i]);
                if (i % 10 != 0 && sources[i] != query && score >= FuzzyScore::kMinScore)
                    expected.push_back({static_cast<qint64>(i + 1), score});
            }
            std::sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) {
                return a.score > b.score || (a.score == b.score && a.id > b.id);
            });
            expected.resize(std::min<size_t>(expected.size(), 5));
            const std::vector<FuzzyIndex::Hit> hits =
                index.search(query, kEnDe, 5, FuzzyScore::kMinScore);
            const auto listed = [](const std::vector<FuzzyIndex::Hit>& of) {
                QList<std::pair<qint64, double>> out;
                for (const FuzzyIndex::Hit& hit : of)
                    out.append({hit.id, hit.score});
                return out;
            };
            QCOMPARE(listed(hits), listed(expected));
        }
    }
    void location_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("shown");
        QTest::newRow("file") << "/home/ann/tm.sqlite" << true << "/home/ann/tm.sqlite";
        QTest::newRow("server") << "postgresql://ann@db.example.org:5433/team" << true
                                << "postgresql://ann@db.example.org:5433/team";
        QTest::newRow("default port and database") << "postgresql://ann@db.example.org" << true
                                                   << "postgresql://ann@db.example.org:5432/ann";
        QTest::newRow("password refused")
            << "postgresql://ann:secret@db.example.org/team" << false << "";
        QTest::newRow("password option refused")
            << "postgresql://ann@db.example.org/team?password=secret" << false << "";
        QTest::newRow("no host") << "postgresql:///team" << false << "";
    }
    void location()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, shown);
        QString error;
        const MemoryLocation location = MemoryLocation::fromText(text, &error);
        QCOMPARE(location.isValid(), valid);
        QCOMPARE(error.isEmpty(), valid);
        if (valid)
            QCOMPARE(location.displayName(), shown);
        QVERIFY(!error.contains(QLatin1String("secret")));
        // The environment wins over the setting.
        QSettings settings(m_dir.filePath("settings.ini"), QSettings::IniFormat);
        settings.setValue(QLatin1String(MemoryLocation::kSettingsKey), "/elsewhere.sqlite");
        qputenv(MemoryLocation::kEnvironmentVariable, text.toUtf8());
        QCOMPARE(MemoryLocation::resolve(settings).displayName(), location.displayName());
        qunsetenv(MemoryLocation::kEnvironmentVariable);
        QCOMPARE(MemoryLocation::resolve(settings).sqlitePath, "/elsewhere.sqlite");
    }
    void tmxGolden()
    {
        const QDateTime when(QDate(2024, 1, 2), QTime(3, 4, 5), Qt::UTC);
        const MemoryOrigin image{"/images/", "menu/open.png", "ann", when};
        const MemoryOrigin list{"list.csv", "", "", when};
        const std::vector<MemoryUnit> units = {
            {"Open", kOeffnen, kEnDe, image, when.addDays(1), 3},
            {"<b> & \"quotes\" 'too'", u"\U0001F600 \u2192 ok"_qs, kEnDe, list, when, 1},
            {QString(QChar(0)) + "tab\tnul" + QChar(0) + "end", "line\r\nbreak", kEnFr, {}, {}, 1},
        };
        QBuffer buffer;
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        TmxWriter writer(&buffer);
        writer.writeHeader("en", when);
        for (const MemoryUnit& unit : units)
            writer.writeUnit(unit);
        QVERIFY(writer.finish());
        QFile golden(QStringLiteral(GOLDEN_DIR "/memory.tmx"));
        QVERIFY(golden.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(buffer.data()), QString::fromUtf8(golden.readAll()));
    }
    void storesIdenticalPairsOnce_data() { addBackends(); }
    void storesIdenticalPairsOnce()
    {
        QFETCH(QString, backend);
        FRESH_LOCATION(backend);
        const MemoryOrigin first{"/images/", "menu/open.png", "ann",
                                 QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9, 10), Qt::UTC)};
        {
            auto memory = openMemory(location);
            QVERIFY2(memory->isEnabled(), qPrintable(memory->disabledReason()));
            QVERIFY(memory->store("Open", kOeffnen, kEnDe, first));
            QVERIFY(memory->store("Open", "Aufmachen", kEnDe, {"list.csv", "b.png", "bob", {}}));
            QVERIFY(memory->store("Open", kOeffnen, kEnDe, {"other", "c.png", "cy", {}}));
            QVERIFY(memory->store("Open", "Ouvrir", kEnFr));
            QVERIFY(!memory->store("", "leer", kEnDe));
            QVERIFY(!memory->store("Empty", "", kEnDe));
        } // waits for the writes
        auto memory = openMemory(location);
        const std::vector<Suggestion> open = memory->suggestions("Open", kEnDe);
        QCOMPARE(targetsOf(open), QStringList({kOeffnen, "Aufmachen"}));
        QCOMPARE((QList<qint64>{open[0].useCount, open[1].useCount}), (QList<qint64>{2, 1}));
        QVERIFY(open[0].exact && open[0].score == 1.0);
        QCOMPARE(open[0].origin, first); // the first origin is kept
        QCOMPARE(open[1].origin.user, "bob");
        QVERIFY(open[1].origin.when.isValid());
        QCOMPARE(memory->exactMatch("Open", kEnFr)->target, "Ouvrir");
        QVERIFY(!memory->exactMatch("open", kEnDe) && !memory->exactMatch("Empty", kEnDe));
    }
    void exactThenFuzzy_data() { addBackends(); }
    void exactThenFuzzy()
    {
        QFETCH(QString, backend);
        FRESH_LOCATION(backend);
        auto memory = openMemory(location);
        QVERIFY(waitFuzzy(*memory));
        const QStringList sources = {"Save the files", "Save the fil",  "Save this file",
                                     "Save a file",    "Load the file", "Quit",
                                     "Save the file"};
        for (const QString& source : sources)
            QVERIFY(
                memory->store(source, "de: " + source, kEnDe, {"p", source + ".png", "ann", {}}));
        QVERIFY(memory->store("Save the file", "fr", kEnFr));
        // The worker adds what it stored to the fuzzy index.
        QTRY_COMPARE(memory->suggestions("Save the file", kEnDe).size(), size_t(5));
        const std::vector<Suggestion> found = memory->suggestions("Save the file", kEnDe);
        QCOMPARE(targetsOf(found), QStringList({"de: Save the file", "de: Save the files",
                                                "de: Save the fil", "de: Save this file",
                                                "de: Save a file"})); // "Load the file" scores 0.69
        QVERIFY(found[0].exact);
        for (size_t i = 1; i < found.size(); ++i) {
            QVERIFY(!found[i].exact);
            QCOMPARE(found[i].score, FuzzyScore::similarity(u"Save the file", found[i].source));
            QCOMPARE(found[i].origin.name, found[i].source + ".png");
        }
        QVERIFY(memory->suggestions("Something else entirely", kEnDe).empty());
    }
    void awkwardTexts_data()
    {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<QString>("text");
        const QList<std::pair<const char*, QString>> texts = {
            {"quotes", "He said \"it's\" \\'); DROP TABLE tm_unit; --"},
            {"nul", QString("a") + QChar(0) + "b" + QChar(0)},
            {"emoji", u"\U0001F600 \U0001F44D\U0001F3FD \U0001F1EB\U0001F1F7"_qs},
            {"100,000 characters", QString(100000, QLatin1Char('x')) + "end"},
        };
        for (const QString backend : {"sqlite", "postgresql"}) {
            for (const auto& [name, text] : texts)
                QTest::addRow("%s %s", qPrintable(backend), name) << backend << text;
        }
    }
    void awkwardTexts()
    {
        QFETCH(QString, backend);
        QFETCH(QString, text);
        FRESH_LOCATION(backend);
        const QString target = "\u00ab" + text + "\u00bb";
        openMemory(location)->store(text, target, kEnDe, {text.left(50), "n.png", "ann", {}});
        auto memory = openMemory(location);
        QVERIFY(waitFuzzy(*memory));
        const std::optional<Suggestion> exact = memory->exactMatch(text, kEnDe);
        QVERIFY(exact && exact->source == text && exact->target == target);
        if (text.size() < 100) { // longer texts match exactly only
            const std::vector<Suggestion> fuzzy = memory->suggestions(text + "!", kEnDe);
            QVERIFY(fuzzy.size() == 1 && fuzzy[0].target == target);
        }
    }
    void inconsistencies_data() { addBackends(); }
    void inconsistencies()
    {
        QFETCH(QString, backend);
        FRESH_LOCATION(backend);
        const std::vector<ImageListRow> rows = {
            {"a.png", "Open", kOeffnen, true},     {"b.png", "Open", "Aufmachen", false},
            {"c.png", "Close", kSchliessen, true}, {"d.png", "Close", kSchliessen, true},
            {"e.png", "Quit", "", true},           {"f.png", "Save", "Speichern", true},
        };
        {
            auto memory = openMemory(location);
            memory->store("Save", "Sichern", kEnDe);
            memory->store("Close", kSchliessen, kEnDe);
            memory->store("Help", "Hilfe", kEnDe);
            memory->store("Help", "Hilfe!", kEnDe);
            memory->store("Help", "Aide", kEnFr);
        }
        auto memory = openMemory(location);
        auto listed = [&](TranslationMemory::Scope scope) {
            QStringList out;
            for (const Inconsistency& i : memory->inconsistencies(rows, kEnDe, scope))
                out << i.source + ": " + i.targets.join(" / ");
            return out;
        };
        const QString open = u"Open: "_qs + kOeffnen + u" / Aufmachen"_qs;
        QCOMPARE(listed(TranslationMemory::Scope::Rows), QStringList{open});
        QCOMPARE(listed(TranslationMemory::Scope::RowsAndMemory),
                 QStringList({open, "Save: Speichern / Sichern"}));
        QCOMPARE(listed(TranslationMemory::Scope::Memory), QStringList{"Help: Hilfe / Hilfe!"});
    }
    void importAndExport_data() { addBackends(); }
    void importAndExport()
    {
        QFETCH(QString, backend);
        FRESH_LOCATION(backend);
        auto memory = openMemory(location);
        QSignalSpy imported(memory.get(), &TranslationMemory::imported);
        QSignalSpy exported(memory.get(), &TranslationMemory::exportFinished);
        const std::vector<ImageListRow> rows = {
            {"a.png", "Open", "Ouvrir", true},
            {"b.png", "Open", "Ouvrir", false}, // the same pair: counted
            {"c.png", "Untranslated", "", true},
            {"d.png", "Close <now>", "Fermer & partir", true},
        };
        QCOMPARE(memory->importRows(rows, kEnFr, "/images/"), 3);
        QTRY_COMPARE(imported.count(), 1);
        const QString path = m_dir.filePath(backend + ".tmx");
        QVERIFY(memory->exportTmx(path));
        QTRY_COMPARE(exported.count(), 1);
        QCOMPARE(exported.at(0).at(1).toBool(), true);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QStringList seen;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("tu"))
                seen << xml.attributes().value("usagecount").toString();
            if (xml.isStartElement() && xml.name() == QLatin1String("seg"))
                seen << xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (xml.isStartElement() && xml.name() == QLatin1String("prop"))
                seen << xml.readElementText();
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(seen, QStringList({"2", "/images/", "a.png", "Open", "Ouvrir", "1", "/images/",
                                    "d.png", "Close <now>", "Fermer & partir"}));
    }
    void switchedOff_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason");
        const auto row = [](const char* name, const char* fault, const char* reason) {
            QTest::newRow(name) << QString::fromLatin1(fault) << QString::fromLatin1(reason);
        };
        row("damaged file", "damaged", "damaged");
        row("locked by another program", "locked", "locked");
        row("read-only file", "read-only", "read-only");
        row("newer schema", "newer", "newer Vemarill");
        row("unreachable server", "unreachable", "cannot be reached");
    }
    void switchedOff()
    {
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        const QString path = m_dir.filePath(fault + ".sqlite");
        MemoryLocation location = MemoryLocation::sqlite(path);
        Immutable immutable;
        std::unique_ptr<TranslationMemory> lock; // holds the database's write lock
        QSqlDatabase other;
        if (fault == "damaged") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(8192, 'v'));
        } else if (fault == "unreachable") {
            location = MemoryLocation::fromText(
                u"postgresql://nobody@127.0.0.1:%1/tm"_qs.arg(PgCluster::freePort()));
        } else {
            openMemory(location).reset(); // an intact, empty memory
            other = QSqlDatabase::addDatabase("QSQLITE", fault);
            other.setDatabaseName(path);
            QVERIFY(other.open());
            QSqlQuery query(other);
            if (fault == "newer")
                QVERIFY(query.exec("INSERT INTO tm_schema (version) VALUES (99)"));
            if (fault == "locked")
                QVERIFY(query.exec("BEGIN EXCLUSIVE"));
            if (fault == "read-only") {
                if (QFileInfo(path).ownerId() == 0) { // root writes regardless of permissions
                    if (QProcess::execute("chattr", {"+i", path}) != 0)
                        QSKIP("cannot make a file read-only for root here");
                    immutable.path = path;
                } else {
                    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
                }
            }
        }
        auto memory = openMemory(location, {100, 0, 5});
        QSignalSpy disabled(memory.get(), &TranslationMemory::disabled);
        if (memory->isEnabled()) // some faults only show on the first write
            QVERIFY(memory->store("Open", "Ouvrir", kEnFr));
        QTRY_VERIFY(!memory->isEnabled());
        const int emitted = disabled.count();
        QVERIFY(emitted <= 1);
        QVERIFY2(memory->disabledReason().contains(reason), qPrintable(memory->disabledReason()));
        QVERIFY(!memory->store("Open", "Ouvrir", kEnFr) && !memory->exactMatch("Open", kEnFr) &&
                memory->suggestions("Open", kEnFr).empty());
        QCOMPARE(memory->importRows({{"a.png", "Open", "Ouvrir", true}}, kEnFr), 0);
        QVERIFY(!memory->exportTmx(m_dir.filePath("off.tmx")));
        QTest::qWait(50);
        QCOMPARE(disabled.count(), emitted); // said once only
        memory.reset();
        if (other.isValid()) {
            other.close();
            other = {};
            QSqlDatabase::removeDatabase(fault);
        }
    }
};

QTEST_GUILESS_MAIN(tst_Memory)
#include "tst_memory.moc"
