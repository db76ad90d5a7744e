#include "rules/registries/merge_rules.h"

#include "rules/registries/journal_rules.h"

namespace vlt::rules::merge {

namespace {

bool blank(const QVariant& v) { return !v.isValid() || v.isNull() || v.toString().trimmed().isEmpty(); }

const QString kKontragent = QStringLiteral("SELECT Kod FROM Kontragent WHERE ");

Search byPassport(const QVariantMap& s)
{
    return {kKontragent + QStringLiteral("Kontragent.FIO=:pFIO AND Kontragent.SeriyaP=:pSeriyaP AND "
                                         "Kontragent.NomerP=:pNomerP ORDER BY Kod LIMIT 1"),
            {{QStringLiteral("pFIO"), s.value(QStringLiteral("FIO"))},
             {QStringLiteral("pSeriyaP"), s.value(QStringLiteral("SeriyaP"))},
             {QStringLiteral("pNomerP"), s.value(QStringLiteral("NomerP"))}}};
}

bool anyNull(const QVariantMap& params)
{
    for (const QVariant& v : params)
        if (!v.isValid() || v.isNull())
            return true;
    return false;
}

} // namespace

KindPlan plan(Kind kind)
{
    switch (kind) {
    case Kind::KASKO:
        return {QStringLiteral("DogovorKASKO"), {QStringLiteral("Kontragent"), QStringLiteral("Vigodopriobretatel"), QStringLiteral("Object")}, QStringLiteral("Подождите, выполняется обработка договоров КАСКО..."),
                QStringLiteral("В исходной БД договоров КАСКО не обнаружено!"), QStringLiteral("Договор КАСКО "),
                QStringLiteral(" договоров КАСКО")};
    case Kind::DAGO:
        return {QStringLiteral("DogovorDAGO"), {QStringLiteral("Kontragent"), QStringLiteral("Object")}, QStringLiteral("Подождите, выполняется обработка договоров ДАГО..."),
                QStringLiteral("В исходной БД договоров ДАГО не обнаружено!"), QStringLiteral("Договор ДАГО "),
                QStringLiteral(" договоров ДАГО")};
    case Kind::Receipts:
        break;
    }
    return {QStringLiteral("Vznos"), {QStringLiteral("Kontragent"), QStringLiteral("DogStrah")}, QStringLiteral("Подождите, выполняется обработка квитанций (взносов)..."),
            QStringLiteral("В исходной БД взносов не обнаружено!"), QStringLiteral("Квитанция (взнос) "),
            QStringLiteral(" квитанций (взносов)")};
}

std::optional<Search> counterpartySearch(Role role, const QVariantMap& s)
{
    const bool legal = s.value(QStringLiteral("TipKontragenta")).toInt() == 1;
    Search r;
    if (role == Role::Driver || !legal) {
        r = byPassport(s);
    } else {
        if (blank(s.value(QStringLiteral("INN"))))
            return std::nullopt;
        if (role == Role::Holder)
            r = {kKontragent + QStringLiteral("Kontragent.INN=:pINN ORDER BY Kod LIMIT 1"),
                 {{QStringLiteral("pINN"), s.value(QStringLiteral("INN"))}}};
        else
            r = {kKontragent + QStringLiteral("Kontragent.FIO=:pFIO AND Kontragent.INN=:pINN ORDER BY Kod LIMIT 1"),
                 {{QStringLiteral("pFIO"), s.value(QStringLiteral("FIO"))}, {QStringLiteral("pINN"), s.value(QStringLiteral("INN"))}}};
    }
    if (anyNull(r.params))
        return std::nullopt;
    r.table = QStringLiteral("Kontragent");
    QVariantMap columns;
    for (auto it = r.params.cbegin(); it != r.params.cend(); ++it)
        columns.insert(it.key().mid(1), it.value()); // "pINN" compares INN
    r.anyOf = {columns};
    return r;
}

std::optional<Search> vehicleSearch(const QVariantMap& s)
{
    const QVariant vin = s.value(QStringLiteral("VIN")), kuzov = s.value(QStringLiteral("Kuzov")),
                   reg = s.value(QStringLiteral("RegZnak"));
    const bool byVin = !blank(vin);
    const bool byBody = !anyNull({{QStringLiteral("k"), kuzov}, {QStringLiteral("r"), reg}});
    const QString head = QStringLiteral("SELECT Kod FROM ZTS WHERE ");
    const QString tail = QStringLiteral(" ORDER BY Kod LIMIT 1");
    const QString body = QStringLiteral("ZTS.Kuzov=:pKuzov AND ZTS.RegZnak=:pRegZnak");
    const QString table = QStringLiteral("ZTS");
    const QVariantMap sameVin = {{QStringLiteral("VIN"), vin}};
    const QVariantMap sameBody = {{QStringLiteral("Kuzov"), kuzov}, {QStringLiteral("RegZnak"), reg}};
    if (byVin && byBody)
        return Search{head + QStringLiteral("ZTS.VIN=:pVIN OR ") + body + tail,
                      {{QStringLiteral("pVIN"), vin}, {QStringLiteral("pKuzov"), kuzov}, {QStringLiteral("pRegZnak"), reg}},
                      table, {sameVin, sameBody}};
    if (byVin)
        return Search{head + QStringLiteral("ZTS.VIN=:pVIN") + tail, {{QStringLiteral("pVIN"), vin}}, table, {sameVin}};
    if (byBody)
        return Search{head + body + tail, {{QStringLiteral("pKuzov"), kuzov}, {QStringLiteral("pRegZnak"), reg}}, table, {sameBody}};
    return std::nullopt;
}

const QStringList& counterpartyColumns()
{
    static const QStringList c = {
        "FIO", "FIOKvit", "INN", "TipKontragenta", "IndexR", "GosVoR", "RayonR", "NasPunktR", "StreetR", "StreetF",
        "DomR", "KorpusR", "KvartiraR", "TelD", "TelMob", "Email", "IndexF", "NasPunktF", "DomF", "KorpusF",
        "KvartiraF", "CheckAdr", "ULFIO", "ULDocum"};
    return c;
}

const QStringList& personColumns()
{
    static const QStringList c = {"VidDoc", "DataR", "Pol", "SeriyaP", "NomerP", "VidanP", "DataVP",
                                  "VodUdostov", "DataStaz", "Kbm", "Kategory", "SerVU", "DataVU"};
    return c;
}

const QStringList& vehicleColumns()
{
    static const QStringList c = {"VIN", "TS", "GodV", "RegZnak", "NomerDvig", "PTS_S", "PTS_N", "PTS_V",
                                  "Svid_S", "Svid_N", "Svid_V", "MassaMax", "Kuzov", "NomerShassi", "MestKolvo", "Taxi"};
    return c;
}

QString receiptContractTable(const QVariant& vidDog)
{
    bool ok = false;
    const int position = vidDog.toInt(&ok);
    if (!ok || !vidDog.isValid() || vidDog.isNull() || position < 0 || position >= journal::Receipts - 1)
        return {};
    return journal::tableOf(position + 1);
}

Search receiptDuplicate(const QVariantMap& s)
{
    if (!blank(s.value(QStringLiteral("Num"))))
        return {QStringLiteral("SELECT Num FROM Vznos WHERE Vznos.Seriya IS :pDS_Ser AND Vznos.Num=:pDS_Num LIMIT 1"),
                {{QStringLiteral("pDS_Ser"), s.value(QStringLiteral("Seriya"))},
                 {QStringLiteral("pDS_Num"), s.value(QStringLiteral("Num"))}},
                QStringLiteral("Vznos"),
                {},
                std::pair{s.value(QStringLiteral("Seriya")), s.value(QStringLiteral("Num"))}};
    Search r{QStringLiteral("SELECT Kod FROM Vznos WHERE ifnull(Vznos.Num, '')=''"), {}, QStringLiteral("Vznos"), {}, {}};
    for (const char* c : {"Seriya", "Date", "VidDog", "SerDS", "NumDS", "NumVzn", "StrahPrem", "CDate", "DSTime"}) {
        const QString col = QLatin1String(c);
        r.sql += QStringLiteral(" AND Vznos.%1 IS :p%1").arg(col);
        r.params.insert(QLatin1Char('p') + col, s.value(col));
    }
    r.sql += QStringLiteral(" LIMIT 1");
    return r;
}

Search contractDuplicate(const QString& table, const QVariantMap& s)
{
    // The statement returns the number, so a NULL number is never a duplicate.
    Search r{QStringLiteral("SELECT Num FROM %1 WHERE %1.Seriya IS :pDS_Ser AND %1.Num IS :pDS_Num LIMIT 1").arg(table),
             {{QStringLiteral("pDS_Ser"), s.value(QStringLiteral("Seriya"))},
              {QStringLiteral("pDS_Num"), s.value(QStringLiteral("Num"))}},
             table,
             {},
             {}};
    const QVariant num = s.value(QStringLiteral("Num"));
    if (num.isValid() && !num.isNull())
        r.seriesNumber = std::pair{s.value(QStringLiteral("Seriya")), num};
    return r;
}

QString sourceVersionLine(const QVariant& v)
{
    return QStringLiteral("Версия базы данных файла-источника:  ") + v.toString();
}
QString targetVersionLine(const QVariant& v) { return QStringLiteral("Версия целевой базы данных: ") + v.toString(); }

QString notCalculatorDatabase(const QString& file)
{
    return QStringLiteral("Файл %1 не является базой данных калькулятора!").arg(file);
}
QString backupLine(const QString& backup) { return QStringLiteral("Создана резервная копия целевой БД - ") + backup; }
QString backupFailed(const QString& backup, const QString& why)
{
    return QStringLiteral("Не удалось создать резервную копию целевой БД %1: %2. Объединение не выполнено.").arg(backup, why);
}
QString present(const KindPlan& p, const QString& series, const QString& number)
{
    return p.rowPrefix + series + QStringLiteral(" № ") + number + QStringLiteral(" уже присутствует в целевой БД");
}
QString added(const KindPlan& p, const QString& series, const QString& number)
{
    return p.rowPrefix + series + QStringLiteral(" № ") + number + QStringLiteral(" добавлен в целевую БД");
}
QString summary(const KindPlan& p, int count)
{
    return QStringLiteral("Успешно обработано ") + QString::number(count) + p.summarySuffix;
}
QString counterpartyAdded(const QString& name) { return QStringLiteral("Контрагент ") + name + QStringLiteral(" добавлен в целевую БД"); }
QString vehicleAdded(const QString& name, const QString& vin)
{
    return QStringLiteral("Объект страхования ") + name + QStringLiteral(" VIN № ") + vin + QStringLiteral(" добавлен в целевую БД");
}
QString driverLine(const QString& name, const QString& series, const QString& number)
{
    return QStringLiteral("Контрагент ") + name + QStringLiteral(" внесен в список лиц, допущенных к управлению ДС КАСКО ")
        + series + QStringLiteral(" №") + number;
}
QString unknownKey(const QString& what, const QVariant& key, const QString& rowPrefix, const QString& series,
                   const QString& number)
{
    return QStringLiteral("%1 с кодом %2 в исходной БД не найден: %3%4 № %5 перенесен без него")
        .arg(what, key.toString(), rowPrefix.toLower(), series, number);
}
QString receiptUnlinked(const QString& series, const QString& number, const QString& serDS, const QString& numDS)
{
    return QStringLiteral("Квитанция (взнос) %1 № %2: договор %3 № %4 в целевой БД не найден, квитанция не связана с договором")
        .arg(series, number, serDS, numDS);
}
QString stopped(const QString& rowPrefix, const QString& series, const QString& number, const QString& why)
{
    return QStringLiteral("Ошибка при переносе: %1%2 № %3 не перенесен (%4). Обработка остановлена.")
        .arg(rowPrefix.toLower(), series, number, why);
}

const QStringList& requiredTables()
{
    static const QStringList t = {"Nastroyki", "Kontragent", "Lica", "ZTS", "DogovorKASKO", "DogovorDAGO",
                                  "DogovorVZR", "DogovorNS", "DogovorAVIA", "DogovorRJD", "Vznos"};
    return t;
}

} // namespace vlt::rules::merge
