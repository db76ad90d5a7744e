#include "shell/schema_upgrade.h"

#include "platform/data/connection.h"
#include "platform/data/dataset.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/settings.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "platform/web_paths.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/globals.h"
#include "shell/program.h"
#include "app/windows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QVBoxLayout>

#include <cmath>

namespace vlt::upgrade {

QString scriptName(int version)
{
    return QStringLiteral("rnw") + QString::number(version) + QStringLiteral(".sql");
}

bool isScriptName(const QString& fileName)
{
    static const QRegularExpression re(QStringLiteral("^rnw[0-9]+\\.sql$"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(fileName).hasMatch();
}

QString criticalQuestion(const QString& supportPhone)
{
    return QStringLiteral(
               "Продолжение работы невозможно - пропущено критическое обновление! Скачать "
               "обновление до версии 2.08.049? Архив необходимо распаковать с заменой в папку с "
               "программой (по умолчанию - C:\\VLT), запустить калькулятор и согласиться на "
               "обновление.")
        + QStringLiteral(" По всем вопросам обращайтесь по телефону ") + supportPhone
        + QLatin1Char('.');
}

QString startLine(int version)
{
    return QStringLiteral("Производится обновление БД до версии ") + QString::number(version)
        + QStringLiteral("...");
}

QString missingLine(int version)
{
    return QStringLiteral("Не обнаружен файл обновления ") + scriptName(version)
        + QLatin1Char('!');
}

int progressPercent(int done, int lines)
{
    if (lines <= 0)
        return 0;
    return int(std::nearbyint(double(done) * 100.0 / double(lines)));
}

namespace {

// Scripts come in the Windows code page of the installation; a file that is valid UTF-8 is
// taken as such.
QString decodeScript(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? vlt::text::fromCp1251(bytes) : text;
}

QStringList scriptLines(const QByteArray& bytes)
{
    QStringList lines = decodeScript(bytes).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the end of the last line, not a line of its own
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    return lines;
}

int databaseVersion(vlt::data::Connection& db)
{
    return db.scalar(QStringLiteral("SELECT Version FROM Nastroyki")).toInt();
}

void report(const Sink& sink, const QString& line)
{
    if (sink.line)
        sink.line(line);
}

} // namespace

void applyScript(vlt::data::Connection& db, const QString& path, const Sink& sink)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Не удалось прочитать файл ") + path);
    const QStringList lines = scriptLines(f.readAll());
    const QString name = QFileInfo(path).fileName();

    if (sink.progress)
        sink.progress(0);
    vlt::data::Transaction t(db);
    int done = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& statement = lines[i];
        // A line of blanks is no statement either.
        if (statement.trimmed().isEmpty())
            continue;
        ++done;
        try {
            db.execute(statement);
        } catch (const Error& e) {
            throw Error(name + QStringLiteral(", строка ") + QString::number(i + 1)
                        + QStringLiteral(": ") + e.message());
        }
        if (sink.progress)
            sink.progress(progressPercent(done, int(lines.size())));
    }
    t.commit();
}

int runChain(vlt::data::Connection& db, const QString& folder, int progVersion, const Sink& sink)
{
    for (int i = kFirstScript; i <= progVersion; ++i) {
        if (i != databaseVersion(db) + 1)
            continue;
        report(sink, startLine(i));
        report(sink, kKeepRunning);
        const QString path = QDir(folder).filePath(scriptName(i));
        if (!QFileInfo(path).isFile()) {
            report(sink, kImpossible);
            report(sink, missingLine(i));
            break; // Version stays, so no later script could act
        }
        applyScript(db, path, sink);
        report(sink, kSuccess);
    }
    return databaseVersion(db);
}

bool runIfNeeded(TForm1* form)
{
    vlt::data::Dataset* settings = DataModule20->ADOTableNastroyki;
    settings->open();
    settings->refresh();
    const int version = int(settings->asInt(QStringLiteral("Version")));
    if (version >= ProgVersion || settings->asBool(QStringLiteral("LBD")))
        return true;

    form->PanelObn->show();
    form->Button8->setEnabled(false);
    Sink sink;
    sink.line = [form](const QString& line) {
        form->MemoObn->appendPlainText(line);
        form->MemoObn->repaint();
    };
    sink.progress = [form](int percent) {
        form->ProgressBar1->setValue(percent);
        form->ProgressBar1->repaint();
    };

    if (version < kCriticalVersion) {
        sink.line(kCriticalMemo1);
        sink.line(kCriticalMemo2);
        const vlt::settings::Settings inst = vlt::settings::load(ProgPath);
        if (vlt::dlg::yesNo(criticalQuestion(inst.freePhone))) {
            vlt::shell::openUrl(inst.calcUrl(vlt::web::kCriticalArchive));
            vlt::program::terminate();
        }
        return false;
    }

    runChain(*DataModule20->ADOConnection1, ProgPath, ProgVersion, sink);
    settings->refresh();
    form->Button8->setEnabled(true);
    return true;
}

QStringList deleteScripts(const QString& folder)
{
    QStringList deleted;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo& fi : entries) {
        if (!isScriptName(fi.fileName()) || fi.isSymLink() || !fi.isFile())
            continue;
        if (QFile::remove(fi.absoluteFilePath()))
            deleted << fi.fileName();
    }
    return deleted;
}

} // namespace vlt::upgrade
