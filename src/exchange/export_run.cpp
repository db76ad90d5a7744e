#include "exchange/export_run.h"

#include "exchange/export_panel.h"
#include "exchange/xml_bord.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/net.h"
#include "platform/settings.h"
#include "platform/shell.h"
#include "rules/exchange/export_rules.h"
#include "app/data_module.h"
#include "calc/form1.h"
#include "app/globals.h"
#include "app/windows.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTabWidget>

namespace vlt::exchange {

namespace {

using data::Dataset;

TDataModule20* dm() { return DataModule20; }

Dataset* nastroyki()
{
    Dataset* q = dm()->ADOQueryNastroyki;
    q->open();
    return q;
}

QString setting(const char* field)
{
    Dataset* q = nastroyki();
    return q->isEmpty() ? QString() : q->text(QLatin1String(field)).trimmed();
}

int filial()
{
    Dataset* t = dm()->ADOTableNastroyki;
    t->open();
    return t->isEmpty() ? 0 : int(t->asInt(QStringLiteral("Filial")));
}

// The current row of one of the main window's tables: its Kod and Num, or none.
struct Current {
    qint64 kod = 0;
    QString num;
    bool ok = false;
};
Current current(Dataset* t)
{
    if (!t->isActive() || t->isEmpty() || t->position() < 0)
        return {};
    return {t->asInt(QStringLiteral("Kod")), t->text(QStringLiteral("Num")), true};
}

// The name of the file of this run, or empty after saying why there is none.
QString fileName(int kind, const QString& singleNum)
{
    const QString folder = exportFolder();
    Dataset* t = dm()->ADOTableNastroyki;
    const NameParts parts{setting("KodAgenta"), kind, singleNum, clk::now(), GetCompName(),
                          t->isEmpty() ? 0 : int(t->asInt(QStringLiteral("Version")))};
    const FileName f = freeExportFileName(parts, [&](const QString& n) { return QFileInfo::exists(folder + n); });
    if (!f.error.isEmpty())
        dlg::error(f.error);
    return f.name;
}

// The start of every builder: the agent check, the run state emptied for the kind.
bool begin(int kind)
{
    if (!CheckKA())
        return false;
    RunState& s = state();
    s.StopXML = false;
    s.VidXML = kind;
    s.KeysXML.clear();
    s.savedXML.clear();
    s.TextXML.clear();
    s.CountXML = 0;
    s.pendingDV = {};
    return true;
}

void stop(const QString& message)
{
    hidePanel();
    if (!message.isEmpty())
        dlg::message(message);
    state().StopXML = true;
}

void setPeriodEnd(int vidDS, const QDate& end)
{
    dm()->ADOConnection1->execute(QStringLiteral("UPDATE VidDS SET DV = :d WHERE Kod = :k"),
                                  {{QStringLiteral("d"), end.toString(Qt::ISODate)}, {QStringLiteral("k"), vidDS}});
    if (dm()->ADOTableVidDS->isActive())
        dm()->ADOTableVidDS->refresh();
}

// The document is built: hand it on, or in a window run mark the end of the period.
void finish(const Document& d, int vidDS, int extraDays)
{
    RunState& s = state();
    s.TextXML = d.text;
    s.KeysXML = d.keys;
    s.CountXML = int(d.keys.size());
    if (s.WindowXML) {
        s.SumPremXML += d.sumPrem;
        s.SumSP1XML += d.sumSP1;
        // Written once the file has arrived (or, without an upload, has been written), so a
        // failed upload leaves the period, and the reminder that follows it, where they were.
        s.pendingDV = {vidDS, s.periodEnd.addDays(extraDays)};
        return;
    }
    LoadXML();
}

void askInn(const InnRefusal& r)
{
    hidePanel();
    const QString who = r.beneficiary ? QStringLiteral("выгодоприобретателя ") : QStringLiteral("страхователя ");
    const bool open = dlg::okCancel(QStringLiteral("Выгрузка невозможна: Не заполнен или ошибка в заполнении ИНН ") + who
                                    + r.fio + QStringLiteral(". Введите ИНН и повторите выгрузку. Открыть карточку контрагента?"));
    state().StopXML = true;
    if (!open)
        return;
    Dataset* k = dm()->ADOTableKontragent;
    k->open();
    if (k->isEditing())
        k->cancel();
    if (!k->locate(QStringLiteral("Kod"), r.kontragent))
        return;
    k->edit();
    if (auto* card = qobject_cast<QDialog*>(windows::create(QStringLiteral("FKontrag"))))
        card->exec();
    if (k->isEditing())
        k->cancel();
}

bool* firstRaisedRequest()
{
    for (bool* r : {&UploadKASKORequest, &UploadVZRRequest, &UploadVznosRequest})
        if (*r)
            return r;
    return nullptr;
}

} // namespace

RunState& state()
{
    static RunState s;
    return s;
}

void resetState() { state() = RunState(); }

bool CheckKA()
{
    RunState& s = state();
    for (;;) {
        s.RefusedKA = false;
        if (setting("KodAgenta").size() >= 10)
            return true;
        hidePanel();
        if (!dlg::yesNo(kAgentQuestion)) {
            s.RefusedKA = true;
            s.StopXML = true;
            return false;
        }
        if (auto* w = qobject_cast<QDialog*>(windows::create(QStringLiteral("FParam"))))
            w->exec();
        dm()->ADOTableNastroyki->refresh();
        nastroyki()->refresh();
    }
}

QString GetCompName() { return shell::computerName(); }

QString exportFolder()
{
    Dataset* t = dm()->ADOTableNastroyki;
    t->open();
    QString dir = t->isEmpty() ? QString() : t->text(QStringLiteral("PathXML")).trimmed();
    if (dir.isEmpty())
        dir = QFileInfo(dm()->ADOConnection1->path()).absolutePath() + QStringLiteral("/XML/");
    dir = QDir::fromNativeSeparators(dir);
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

void XMLKASKO()
{
    if (!begin(KindKasko))
        return;
    RunState& s = state();
    Selection sel;
    QString single;
    if (UploadKASKORequest) {
        const Current c = current(dm()->ADOTableDogovorKASKO);
        if (!c.ok)
            return stop({});
        sel = {Selection::Mode::One, c.kod};
        single = c.num;
    }
    Rows<KaskoContract> rows = readKasko(*dm()->ADOConnection1, sel);
    if (rows.rows.isEmpty())
        return stop(s.WindowXML ? kNoKasko : QString());
    s.FileXML = fileName(KindKasko, UploadKASKORequest ? (single.isEmpty() ? QStringLiteral("0") : single) : QString());
    if (s.FileXML.isEmpty())
        return stop({});
    const Document d = buildKasko(rows.rows, setting("Prefix"));
    if (d.refusal)
        return askInn(*d.refusal);
    s.savedXML = rows.saved;
    s.kaskoRows = std::move(rows.rows);
    finish(d, 1, 1);
}

void XMLVZR()
{
    if (!begin(KindVzr))
        return;
    RunState& s = state();
    Selection sel;
    QString single;
    if (UploadVZRRequest) {
        const Current c = current(dm()->ADOTableDogovorVZR);
        if (!c.ok)
            return stop(kNoVzr);
        sel = {Selection::Mode::One, c.kod};
        single = c.num;
    }
    Rows<VzrContract> rows = readVzr(*dm()->ADOConnection1, sel);
    if (rows.rows.isEmpty())
        return stop(kNoVzr);
    s.FileXML = fileName(KindVzr, UploadVZRRequest ? (single.isEmpty() ? QStringLiteral("0") : single) : QString());
    if (s.FileXML.isEmpty())
        return stop({});
    const Document d = buildVzr(rows.rows, setProgress);
    s.savedXML = rows.saved;
    s.vzrRows = std::move(rows.rows);
    finish(d, 4, 0);
}

void XMLVznos()
{
    if (!begin(KindVznos))
        return;
    RunState& s = state();
    Selection sel;
    if (UploadVznosRequest) {
        // Printed on the receipts tab: that receipt; elsewhere the receipts of the KASKO
        // contract in front, which its save wrote.
        const bool receiptsTab = Form1 && Form1->PageControl1 && Form1->PageControl1->currentIndex() == 7;
        const Current c = current(receiptsTab ? dm()->ADOTableVznos : dm()->ADOTableDogovorKASKO);
        if (!c.ok)
            return stop(kNoVznos);
        sel = {receiptsTab ? Selection::Mode::One : Selection::Mode::KaskoReceipts, c.kod};
    }
    Rows<VznosReceipt> rows = readVznos(*dm()->ADOConnection1, sel);
    if (rows.rows.isEmpty())
        return stop(kNoVznos);
    // The name carries the number of the receipt sent (the first, for a contract's receipts).
    const QString single = rows.rows.first().num.isEmpty() ? QStringLiteral("0") : rows.rows.first().num;
    s.FileXML = fileName(KindVznos, UploadVznosRequest ? single : QString());
    if (s.FileXML.isEmpty())
        return stop({});
    const Document d = buildVznos(rows.rows, setting("Predstav"), setting("KodAgenta"), setProgress);
    s.savedXML = rows.saved;
    s.vznosRows = std::move(rows.rows);
    finish(d, 8, 0);
}

void LoadXML()
{
    RunState& s = state();
    showPanel();
    struct PanelDown {
        ~PanelDown() { hidePanel(); }
    } down; // also when the folder or the file cannot be written
    const QString dir = exportFolder();
    Dataset* t = dm()->ADOTableNastroyki;
    if (!t->isEmpty() && t->text(QStringLiteral("PathXML")).trimmed().isEmpty()) {
        t->edit();
        t->setValue(QStringLiteral("PathXML"), QDir::toNativeSeparators(dir));
        t->post();
    }
    s.DirXML = dir;
    if (!QDir(dir).exists() && !QDir().mkdir(dir))
        throw Error(QStringLiteral("Не удалось создать папку выгрузки %1").arg(QDir::toNativeSeparators(dir)));
    QSaveFile f(dir + s.FileXML);
    if (!f.open(QIODevice::WriteOnly) || f.write(fileBytes(s.TextXML)) < 0 || !f.commit())
        throw Error(QStringLiteral("Не удалось записать файл выгрузки %1: %2")
                        .arg(QDir::toNativeSeparators(dir + s.FileXML), f.errorString()));

    const int fil = filial();
    const auto periodDone = [&s] {
        if (s.pendingDV.vidDS != 0)
            setPeriodEnd(s.pendingDV.vidDS, s.pendingDV.end);
        s.pendingDV = {};
    };
    // The first raised request is cleared whatever kind this run was, so a request of
    // another kind can be cleared by this file; its rows stay marked, so nothing is lost:
    // the next run that takes marked rows sends them.
    bool* request = firstRaisedRequest();
    hidePanel();
    if (fil != 1 && fil != 3) {
        periodDone();
        dlg::message(QString::number(s.CountXML) + kWritten + s.FileXML);
        if (request)
            *request = false;
    } else if (request) {
        if (FtpXML())
            periodDone();
        *request = false;
    } else {
        dlg::message(QString::number(s.CountXML) + kWritten + s.FileXML + QStringLiteral(".\n") + kWillSend);
        if (FtpXML())
            periodDone();
    }
    s.pendingDV = {};
    setProgress(0);
}

bool FtpXML()
{
    RunState& s = state();
    const settings::Settings st = settings::load(ProgPath);
    const settings::FtpAccount* account = st.uploadAccount(filial());
    const QString host = account ? account->host : QString();
    showPanel();
    bool ok = false;
    try {
        if (!account)
            throw Error(QStringLiteral("У подразделения нет сервера выгрузки"));
        net::FtpTarget target;
        target.host = account->host;
        target.port = account->port;
        target.user = account->user;
        target.password = account->password;
        target.folder = account->folderFor(s.VidXML);
        target.name = s.FileXML;
        target.connectTimeoutMs = st.ftpConnectTimeoutMs;
        target.readTimeoutMs = st.ftpReadTimeoutMs;
        target.tls = account->tls;
        net::ftpUpload(target, s.DirXML + s.FileXML);
        clearMarks(*dm()->ADOConnection1, s.VidXML, s.KeysXML, s.savedXML);
        ok = true;
    } catch (const std::exception&) {
        ok = false; // the message below says what the user can do; the cause is the server's
    }
    s.KeysXML.clear();
    s.savedXML.clear();
    hidePanel();
    if (ok) {
        for (Dataset* t : {dm()->ADOTableDogovorKASKO, dm()->ADOTableDogovorVZR, dm()->ADOTableVznos})
            if (t->isActive() && !t->isEditing())
                t->refresh();
        dlg::message(QStringLiteral("Файл ") + s.FileXML + QStringLiteral(" успешно загружен на сервер АО \"ВЛТ\".\n")
                     + QStringLiteral("Благодарим Вас за произведенную выгрузку!"));
    } else {
        dlg::message(kUploadFailed + host);
    }
    return ok;
}

void remindUndelivered()
{
    const int fil = filial();
    if (fil != 1 && fil != 3)
        return;
    Dataset* t = dm()->ADOTableNastroyki;
    const bool everyContract = !t->isEmpty() && t->asBool(QStringLiteral("M_M_Raschet"));
    const struct {
        int kind;
        const char* what;
        void (*builder)();
    } kinds[] = {{KindKasko, "договоры КАСКО", XMLKASKO}, {KindVzr, "договоры ВЗР", XMLVZR}, {KindVznos, "квитанции", XMLVznos}};
    for (const auto& k : kinds) {
        data::Connection& c = *dm()->ADOConnection1;
        const int marked = everyContract
            ? c.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Del = 0 AND PrXML = 1").arg(tableOf(k.kind))).toInt()
            : 0;
        const QDate dv = QDate::fromString(c.scalar(QStringLiteral("SELECT DV FROM VidDS WHERE Kod = :k"),
                                                    {{QStringLiteral("k"), k.kind}}).toString().left(10), Qt::ISODate);
        if (everyContract && FXMLBord)
            FXMLBord->KolXML = marked;
        if (!reminderDue(everyContract, marked, dv, clk::now()))
            continue;
        if (dlg::yesNo(QStringLiteral("Имеются оформленные, но не выгруженные на сервер АО \"ВЛТ\" ") + QString::fromUtf8(k.what)
                       + QStringLiteral("! Произвести выгрузку в xml файл?")))
            k.builder();
    }
}

void actOnUploadRequests()
{
    if (UploadKASKORequest)
        XMLKASKO();
    if (UploadVZRRequest)
        XMLVZR();
    if (UploadVznosRequest)
        XMLVznos();
}

} // namespace vlt::exchange
