#include "exchange/agent_act.h"

#include "platform/report/forms.h"
#include "platform/report/preview.h"
#include "platform/text.h"

using namespace vlt::report;

namespace {

// The table's columns: left edge and width in mm, A4 landscape within the margins.
struct Column {
    double left, width;
};
const Column kColumns[] = {{0, 10},   {10, 18},  {28, 18},  {46, 18},  {64, 45},  {109, 30}, {139, 18}, {157, 18},
                           {175, 8},  {183, 20}, {203, 18}, {221, 10}, {231, 18}, {249, 15}, {264, 18}};
const char* const kDetailNames[] = {"QRSysData1", "QRDBText1", "QRDBText2", "QRDBText3", "QRDBText4", "QRDBText15",
                                    "QRDBText5", "QRDBText6", "QRDBText7", "QRDBText8", "QRDBText9", "QRLabel4",
                                    "QRDBText10", "QRDBText11", "QRDBText12"};

Item cellLabel(const QString& name, const Column& c, double top, double height, const QString& text, Font font)
{
    Item i = label(name, {c.left, top, c.width, height}, text, font, Align::Center);
    i.wordWrap = true;
    i.vertical = Qt::AlignVCenter;
    i.frame = Frame::box(0.2);
    return i;
}

Band band(BandKind kind, const char* name, double heightMm, std::vector<Item> items, int repeat = 1)
{
    Band b;
    b.kind = kind;
    b.name = QLatin1String(name);
    b.heightMm = heightMm;
    b.items = std::move(items);
    b.repeat = repeat;
    return b;
}

} // namespace

TFSpbAA::TFSpbAA(QWidget* parent) : TVltWindow(QStringLiteral("FSpbAA"), QStringLiteral("Акт агента"), parent) {}

Report TFSpbAA::Form(int kind, const vlt::exchange::AgencyTerms& t, const QList<vlt::exchange::ActLine>& lines,
                     double sumPrem, double sumInstalments, const QDate& from, const QDate& to, const QDate& today)
{
    namespace ex = vlt::exchange;
    const Font small{QStringLiteral("Arial"), 7};
    const Font body{QStringLiteral("Arial"), 9};
    Report r;
    r.name = QStringLiteral("FSpbAA");
    r.title = QStringLiteral("Акт агента");
    r.landscape = true;
    r.margins = {5, 5, 10, 5};

    std::vector<Item> title{
        label(QStringLiteral("QRLabel1"), {0, 0, 282, 7}, QStringLiteral("БОРДЕРО (отчет агента)"),
              Font{QStringLiteral("Arial"), 12, true}, Align::Center),
        label(QStringLiteral("QRLabel2"), {0, 8, 282, 5}, ex::periodLine(from, to), body, Align::Center),
        label(QStringLiteral("QRLabel27"), {0, 14, 140, 5}, ex::placeLine(t), body),
        label(QStringLiteral("QRLabel28"), {142, 14, 140, 5}, ex::dateLine(today), body, Align::Right),
        memo(QStringLiteral("QRLabel20"), {0, 20, 282, 14}, ex::actFormText(t), body, Align::Justify),
    };
    title.back().wordWrap = true;
    const QString heads[] = {QStringLiteral("№ п/п"), QStringLiteral("Серия договора"), QStringLiteral("Номер договора"),
                             QStringLiteral("Дата заключения"), QStringLiteral("Страхователь"),
                             QStringLiteral("Объект страхования"), QString(), QString(), QString(),
                             kind == ex::KindKasko ? QStringLiteral("Страховая сумма") : QStringLiteral("Страх. сумма (у.е.)"),
                             QStringLiteral("Страх. премия"), QStringLiteral("№ взн"), QStringLiteral("Дата поступления"),
                             QStringLiteral("№ докум. поступления"), QStringLiteral("Взнос,  руб.")};
    for (int i = 0; i < 15; ++i) {
        if (i >= 6 && i <= 8)
            continue;
        title.push_back(cellLabel(i == 9 ? QStringLiteral("QRLabel12") : QString(), kColumns[i], 36, 10, heads[i], small));
    }
    // "Срок страхования" over the two term columns and the days.
    title.push_back(cellLabel(QString(), {kColumns[6].left, kColumns[6].width * 2 + kColumns[8].width}, 36, 10,
                              QStringLiteral("Срок страхования"), small));

    std::vector<Item> detail;
    for (int i = 0; i < 15; ++i)
        detail.push_back(cellLabel(QLatin1String(kDetailNames[i]), kColumns[i], 0, 6, QString(), small));

    const QString instalments = vlt::text::general(kind == ex::KindKasko ? sumInstalments : sumPrem);
    std::vector<Item> summary{
        shape(QString(), {0, 1, 282, 0.5}, ShapeKind::HorizontalLine),
        label(QStringLiteral("QRLabel24"), {kColumns[10].left, 2, kColumns[10].width, 5}, vlt::text::general(sumPrem), small,
              Align::Center),
        label(QStringLiteral("QRLabel25"), {kColumns[14].left, 2, kColumns[14].width, 5}, instalments, small, Align::Center),
        memo(QString(), {0, 9, 282, 14},
             QStringLiteral("Подписанием настоящего Бордеро Агент и Принципал подтверждают, что указанная сумма к "
                            "начислению составляет размер агентского вознаграждения по Договору за период настоящего "
                            "Бордеро, услуги по заключению Агентом перечисленных в Бордеро договоров страхования и "
                            "принятию очередных взносов выполнены Агентом в соответствии с требованиями Принципала, "
                            "Агент и Принципал за период, указанный в настоящем Бордеро взаимных претензий не имеют."),
             body, Align::Justify),
        label(QString(), {0, 26, 30, 5}, QStringLiteral("от Принципала:"), body),
        label(QStringLiteral("QRLabel21"), {30, 26, 100, 5}, t.director.trimmed(), body),
        label(QString(), {150, 26, 25, 5}, QStringLiteral("от Агента:"), body),
        label(QStringLiteral("QRLabel23"), {175, 26, 100, 5}, t.agent.trimmed(), body),
    };
    summary[3].wordWrap = true;

    r.bands = {
        band(BandKind::Title, "TitleBand1", 47, title),
        band(BandKind::Detail, "DetailBand1", 6, detail, int(lines.size())),
        band(BandKind::Summary, "SummaryBand1", 33, summary),
        band(BandKind::PageFooter, "PageFooterBand1", 6,
             {label(QStringLiteral("QRSysData2"), {232, 1, 50, 4}, QString(), small, Align::Right)}),
    };
    r.band(QStringLiteral("DetailBand1")).beforePrint = [lines](Report& rep, Band&) {
        const ex::ActLine& line = lines.at(rep.record());
        for (int i = 0; i < 15; ++i)
            rep.item(QLatin1String(kDetailNames[i])).text = line.value(i);
    };
    r.band(QStringLiteral("PageFooterBand1")).beforePrint = [](Report& rep, Band&) {
        rep.item(QStringLiteral("QRSysData2")).text = QStringLiteral("стр. ") + QString::number(rep.page() + 1);
    };
    return r;
}

void TFSpbAA::Preview(int kind, const vlt::exchange::AgencyTerms& t, const QList<vlt::exchange::ActLine>& lines,
                      double sumPrem, double sumInstalments, const QDate& from, const QDate& to, const QDate& today)
{
    QuickRep1 = Form(kind, t, lines, sumPrem, sumInstalments, from, to, today);
    vlt::report::preview(QuickRep1);
}

namespace {

// For the render tool: the act of two fictional KASKO contracts.
const FormEntry kSample("FSpbAA", [] {
    vlt::exchange::AgencyTerms t{QStringLiteral("Агентов А.А."), QStringLiteral("15/А"), QStringLiteral("01.02.2020"),
                                 QStringLiteral("Агентова Б.Б."), QStringLiteral("ООО \"Образец\""), QString(),
                                 QStringLiteral("Санкт-Петербург"), QStringLiteral("Директоров В.В."),
                                 QStringLiteral("Директорова В.В."), 1, 15};
    vlt::exchange::KaskoContract k;
    k.seriya = QStringLiteral("78/КА");
    k.num = QStringLiteral("000123");
    k.date = QDate(2021, 1, 15);
    k.srokSDate = QDate(2021, 1, 16);
    k.srokPo = QDate(2022, 1, 15);
    k.str.fio = QStringLiteral("Иванов Иван Иванович");
    k.ts = QStringLiteral("Лада Веста");
    k.strahSum = 1250000;
    k.strahPrem = 49770.5;
    k.sp1 = 12442.63;
    k.kvit = QStringLiteral("215001");
    vlt::exchange::KaskoContract k2 = k;
    k2.num = QStringLiteral("000124");
    k2.kvit.clear();
    Report r = TFSpbAA::Form(vlt::exchange::KindKasko, t, vlt::exchange::actLines({k, k2}), 99541, 24885.26,
                             QDate(2021, 1, 1), QDate(2021, 1, 31), QDate(2021, 2, 1));
    return prepare(r);
});

} // namespace
