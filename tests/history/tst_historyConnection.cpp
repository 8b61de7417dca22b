// The connection texts a user types in the settings or gives qcmtool --db,
// and their place in the settings store.

#include "../support/settingsStore.h"
#include "historyConnection.h"
#include "historyRecord.h"

#include <QStandardPaths>
#include <QTest>

using Driver = historyConnection::Driver;

class tst_historyConnection : public QObject
{
    Q_OBJECT

private slots:
    void readsConnectionTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("driver");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("written"); // toText(), when it differs from the text
        const int pg = int(Driver::PostgreSQL);
        QTest::newRow("host and database")
            << "postgresql://lab-server/history" << pg << "lab-server" << 5432 << "history"
            << ""
            << "";
        QTest::newRow("user and port")
            << "postgresql://qc@10.0.0.5:5433/history" << pg << "10.0.0.5" << 5433 << "history"
            << "qc"
            << "";
        QTest::newRow("short scheme, default port written out")
            << "  postgres://db.lab:5432/h  " << pg << "db.lab" << 5432 << "h"
            << ""
            << "postgresql://db.lab/h";
        QTest::newRow("local socket") << "postgresql:///history" << pg << "" << 5432 << "history"
                                      << ""
                                      << "";
        QTest::newRow("socket folder")
            << "postgresql://%2Ftmp%2Fpg:5433/history" << pg << "/tmp/pg" << 5433 << "history"
            << ""
            << "";
        QTest::newRow("IPv6") << "postgresql://[::1]:6000/history" << pg << "::1" << 6000
                              << "history"
                              << ""
                              << "";
        QTest::newRow("non-ASCII names")
            << "postgresql://m%C3%BCller@host/Pr%C3%BCfung" << pg << "host" << 5432
            << QString::fromUtf8("Prüfung") << QString::fromUtf8("müller") << "";
        const int sqlite = int(Driver::SQLite);
        QTest::newRow("file") << "/data/lab/history.sqlite" << sqlite << "" << 5432 << ""
                              << ""
                              << "";
        QTest::newRow("relative file") << "history.sqlite" << sqlite << "" << 5432 << ""
                                       << ""
                                       << "";
        QTest::newRow("Windows file") << "C:\\QC\\history.sqlite" << sqlite << "" << 5432 << ""
                                      << ""
                                      << "";
    }
    void readsConnectionTexts()
    {
        QFETCH(QString, text);
        QFETCH(int, driver);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, database);
        QFETCH(QString, user);
        QFETCH(QString, written);
        historyConnection c;
        QString error;
        QVERIFY2(historyConnection::fromText(text, &c, &error), qPrintable(error));
        QCOMPARE(int(c.driver), driver);
        QCOMPARE(c.host, host);
        QCOMPARE(c.port, port);
        QCOMPARE(c.database, database);
        QCOMPARE(c.user, user);
        if (c.driver == Driver::SQLite)
            QCOMPARE(c.sqlitePath, text.trimmed());
        QCOMPARE(c.toText(), written.isEmpty() ? text.trimmed() : written);
        // What is written reads back as the same connection.
        historyConnection again;
        QVERIFY(historyConnection::fromText(c.toText(), &again, &error));
        QVERIFY(again == c);
    }

    void refusesMalformedTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty") << "   "
                               << "No history database is named.";
        QTest::newRow("no database") << "postgresql://host"
                                     << "names no database";
        QTest::newRow("empty database") << "postgresql://host:5433/"
                                        << "names no database";
        QTest::newRow("database with a slash") << "postgresql://host/a/b"
                                               << "holds a \"/\"";
        QTest::newRow("password") << "postgresql://qc:secret@host/h"
                                  << "A password does not belong in the connection text";
        QTest::newRow("options") << "postgresql://host/h?sslmode=disable"
                                 << "are not taken";
        QTest::newRow("empty user") << "postgresql://@host/h"
                                    << "user name before \"@\" is empty";
        QTest::newRow("port not a number") << "postgresql://host:54x2/h"
                                           << "The port \"54x2\" is not a number from 1 to 65535.";
        QTest::newRow("port too large") << "postgresql://host:70000/h"
                                        << "\"70000\" is not a number";
        QTest::newRow("port zero") << "postgresql://host:0/h"
                                   << "\"0\" is not a number";
        QTest::newRow("port missing") << "postgresql://host:/h"
                                      << "is not a number";
        QTest::newRow("IPv6 unclosed") << "postgresql://[::1/h"
                                       << "lacks its closing";
        QTest::newRow("other scheme") << "mysql://host/h"
                                      << "is neither a PostgreSQL connection";
    }
    void refusesMalformedTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, reason);
        historyConnection c;
        c.sqlitePath = "kept";
        QString error;
        QVERIFY(!historyConnection::fromText(text, &c, &error));
        QVERIFY2(error.contains(reason), qPrintable(error));
        QCOMPARE(c.sqlitePath, QString("kept"));
        QVERIFY(!historyConnection::fromText(text, &c, nullptr));
    }

    void settingsRoundTrip()
    {
        resetStore();
        {
            QSettings settings("SoftWare Inc.", "qcm");
            const historyConnection fresh = historyConnection::fromSettings(settings);
            QVERIFY(fresh.driver == Driver::SQLite);
            QVERIFY(fresh.sqlitePath.isEmpty());
            QCOMPARE(fresh.toText(), historyConnection::defaultSqlitePath());
        }
        historyConnection c;
        c.driver = Driver::PostgreSQL;
        c.host = "lab-server";
        c.port = 5433;
        c.database = "history";
        c.user = "qc";
        {
            QSettings settings("SoftWare Inc.", "qcm");
            c.toSettings(settings);
        }
        QSettings settings("SoftWare Inc.", "qcm");
        QVERIFY(historyConnection::fromSettings(settings) == c);
        QCOMPARE(settings.value("historyDriver").toString(), QString("postgresql"));
        // No password is ever written.
        for (const QString &key : settings.allKeys())
            QVERIFY2(!key.contains("ass", Qt::CaseInsensitive), qPrintable(key));
        // A damaged port falls back to PostgreSQL's own.
        settings.setValue("historyPort", "many");
        QCOMPARE(historyConnection::fromSettings(settings).port, 5432);
        settings.setValue("historyPort", 99999);
        QCOMPARE(historyConnection::fromSettings(settings).port, 5432);
        historyConnection other = c;
        other.user = "someone";
        QVERIFY(other != c);
    }

    void defaultFileBesideTheJournal()
    {
        QCoreApplication::setOrganizationName("SoftWare Inc.");
        QCoreApplication::setApplicationName("qcm");
        const QString path = historyConnection::defaultSqlitePath();
        QCOMPARE(QFileInfo(path).fileName(), QString("history.sqlite"));
        // The journal's folder is "journal" in the same application-data folder.
        QCOMPARE(QFileInfo(path).absolutePath(),
                 QFileInfo(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                           "/journal")
                     .absolutePath());
        QVERIFY(path.contains("SoftWare Inc./qcm"));
    }

    void enumTextsAreStable()
    {
        using namespace history;
        QCOMPARE(kindText(Kind::Type), QString("Type"));
        QCOMPARE(eventText(Event::Renamed), QString("renamed"));
        QCOMPARE(originText(Origin::SetAs), QString("setAs"));
        for (int i = 0; i <= int(Origin::Imported); ++i) {
            Origin o = Origin::Measured;
            QVERIFY(originFromText(originText(Origin(i)), &o));
            QCOMPARE(int(o), i);
        }
        for (int i = 0; i <= int(Event::Deleted); ++i) {
            Event e = Event::Entered;
            QVERIFY(eventFromText(eventText(Event(i)), &e));
            QCOMPARE(int(e), i);
        }
        Kind k = Kind::Sample;
        QVERIFY(kindFromText("Type", &k));
        QCOMPARE(k, Kind::Type);
        QVERIFY(!kindFromText("type", &k));
        Event e = Event::Deleted;
        QVERIFY(!eventFromText("", &e));
        QCOMPARE(e, Event::Deleted);
        Origin o = Origin::Typed;
        QVERIFY(!originFromText("Measured", &o));
        QCOMPARE(o, Origin::Typed);
    }
};

QTEST_GUILESS_MAIN(tst_historyConnection)
#include "tst_historyConnection.moc"
