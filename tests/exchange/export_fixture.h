#pragma once
// The whole program on its temporary folder with contracts to export, a loopback FTP server
// as the upload account of subdivision 1, a fixed clock and a fixed computer name.
#include "exchange/export_run.h"
#include "platform/clock.h"
#include "platform/data/connection.h"
#include "platform/data/dataset.h"
#include "platform/settings.h"
#include "app/data_module.h"
#include "app/globals.h"
#include "app/windows.h"
#include "support/program_folder.h"
#include "support/program_once.h"
#include "support/py_servers.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <memory>

namespace vlttest {

class ExportFixture : public ::testing::Test {
protected:
    static constexpr const char* kAgent = "7801000009";
    static constexpr const char* kPassword = "s3cret";

    void SetUp() override
    {
        startProgramOnce();
        savedProgPath = ProgPath;
        ProgPath = programFolder().path();
        dialogs().clear();
        shellCalls().calls.clear();
        shellCalls().computer = QStringLiteral("DESK-1");
        vlt::exchange::resetState();
        UploadKASKORequest = UploadVZRRequest = UploadVznosRequest = false;
        vlt::clk::fix(QDateTime(QDate(2021, 1, 31), QTime(9, 5)));
        sql("DELETE FROM DogovorKASKO");
        sql("DELETE FROM DogovorVZR");
        sql("DELETE FROM Vznos");
        sql("DELETE FROM Lica");
        setSetting("KodAgenta", QString::fromLatin1(kAgent));
        setSetting("Filial", 1);
        setSetting("M_M_Raschet", false);
        setSetting("PathXML", QString());
        QDir(programFolder().file(QStringLiteral("XML"))).removeRecursively();
    }
    void TearDown() override
    {
        QFile::remove(ProgPath + vlt::settings::kSettingsFile);
        QFile::remove(ProgPath + vlt::settings::kSecretsFile);
        verifyDialogsDone();
        vlt::clk::release();
        UploadKASKORequest = UploadVZRRequest = UploadVznosRequest = false;
        vlt::exchange::resetState();
        refreshAll();
        ProgPath = savedProgPath;
    }

    static vlt::data::Connection& db() { return *DataModule20->ADOConnection1; }
    static void sql(const char* statement, const vlt::data::Params& p = {})
    {
        db().execute(QString::fromUtf8(statement), p);
    }
    static QVariant value(const char* statement) { return db().scalar(QString::fromUtf8(statement)); }
    static void setSetting(const char* field, const QVariant& v)
    {
        vlt::data::Dataset* s = DataModule20->ADOTableNastroyki;
        s->open();
        s->edit();
        s->setValue(QLatin1String(field), v);
        s->post();
        DataModule20->ADOQueryNastroyki->open();
        DataModule20->ADOQueryNastroyki->refresh();
    }
    static void refreshAll()
    {
        for (vlt::data::Dataset* t : {DataModule20->ADOTableDogovorKASKO, DataModule20->ADOTableDogovorVZR,
                                      DataModule20->ADOTableVznos, DataModule20->ADOTableKontragent})
            if (t->isActive()) {
                if (t->isEditing())
                    t->cancel();
                t->clearFilter();
                t->refresh();
            }
    }
    // A KASKO contract of a natural person, issued on `date`.
    static qint64 kasko(const char* num, const char* date, bool marked = true, bool deleted = false)
    {
        sql("INSERT INTO Kontragent (FIO, TipKontragenta, SeriyaP, NomerP) VALUES ('Иванов Иван', 2, '40 05', '123456')");
        const qint64 owner = value("SELECT max(Kod) FROM Kontragent").toLongLong();
        sql("INSERT INTO DogovorKASKO (Seriya, Num, Date, Kontragent, Vigodopriobretatel, SrokSDate, SrokPo,"
            " SrokSTime, StrahPrem, SP1, Rass, Bank, PrXML, Del) VALUES ('78/КА', :n, :d, :k, :k, :d, :d,"
            " '10:30:00', 1000.5, 1000.5, 0, 0, :m, :del)",
            {{QStringLiteral("n"), QString::fromUtf8(num)}, {QStringLiteral("d"), QString::fromLatin1(date)},
             {QStringLiteral("k"), owner}, {QStringLiteral("m"), marked}, {QStringLiteral("del"), deleted}});
        return value("SELECT max(Kod) FROM DogovorKASKO").toLongLong();
    }
    static bool marked(const char* table, qint64 kod)
    {
        return db().scalar(QStringLiteral("SELECT PrXML FROM %1 WHERE Kod = :k").arg(QLatin1String(table)),
                           {{QStringLiteral("k"), kod}}).toInt() != 0;
    }

    // The upload account of subdivision 1 pointed at host:port.
    void pointUploadAt(const QString& host, quint16 port, const QString& user = QStringLiteral("calcvlt"),
                       const QString& password = QString::fromLatin1(kPassword))
    {
        programFolder().write(vlt::settings::kSettingsFile,
                              QStringLiteral("[Upload]\nFtpHost1=%1\nFtpPort1=%2\nFtpUser1=%3\n"
                                             "[Timeouts]\nFtpConnect=3000\nFtpRead=1500\n")
                                  .arg(host).arg(port).arg(user).toUtf8());
        vlt::settings::setSecret(ProgPath, vlt::settings::kFtpPassword1, password);
    }
    std::unique_ptr<FtpServer> startServer(qint64 dropAfter = -1)
    {
        auto s = std::make_unique<FtpServer>(FtpServer::Options{{{QStringLiteral("calcvlt"), QString::fromLatin1(kPassword)}}, dropAfter});
        QDir().mkpath(s->root() + QStringLiteral("/calcvlt/KASKO"));
        QDir().mkpath(s->root() + QStringLiteral("/calcvlt/VZR"));
        QDir().mkpath(s->root() + QStringLiteral("/calcvlt/VZNOS"));
        pointUploadAt(QStringLiteral("127.0.0.1"), s->port());
        return s;
    }
    static QByteArray readFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString exportDir() const { return programFolder().path() + QStringLiteral("XML/"); }

    QString savedProgPath;
};

} // namespace vlttest
