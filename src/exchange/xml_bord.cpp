#include "exchange/xml_bord.h"

#include "exchange/agent_act.h"
#include "exchange/export_run.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "platform/office/office.h"
#include "platform/widgets/dataset_model.h"
#include "rules/exchange/bordereau.h"
#include "app/globals.h"
#include "app/data_module.h"
#include "app/help.h"
#include "app/windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

using vlt::data::Dataset;
using vlt::data::Filter;

namespace {

enum KindIndex { Kasko = 0, Cargo = 1, Dago = 2, Vzr = 3, Vznos = 4 };

const QString kNote = QStringLiteral(
    "Внимание! Колонка XML таблицы служит для выделения необходимых к выгрузке в файл договоров "
    "страхования. Если при нажатии на кнопку \"Сформировать\" ни одного договора не выделено, данные "
    "договоры уже были выгружены на сервер \"ВЛТ\", однако, при необходимости повторной выгрузки, Вы "
    "можете их снова пометить и выгрузить. (применимо ТОЛЬКО к Санкт-Петербургскому филиалу)");

} // namespace

// The grid of the kind's table: "XML" is the row's mark, ticked in place; a column whose
// field the kind lacks stays empty.
class XmlGridModel : public vlt::widgets::DatasetModel {
public:
    XmlGridModel(Dataset* ds, const QStringList& fields, QObject* parent)
        : DatasetModel(ds, parent), fields_(fields)
    {
        static const QStringList titles{QStringLiteral("XML"),          QStringLiteral("Серия"),
                                        QStringLiteral("Номер"),        QStringLiteral("Дата"),
                                        QStringLiteral("Страхователь"), QStringLiteral("Дней"),
                                        QStringLiteral("Страх. премия"), QStringLiteral("№ квитанции")};
        QList<Column> cols;
        for (int i = 0; i < titles.size(); ++i) {
            Column c{fields_.value(i).isEmpty() ? QStringLiteral("Kod") : fields_[i], titles[i], {}};
            if (i == 6)
                c.format = [](const QVariant& v) { return v.isNull() ? QString() : vlt::text::fixed(v.toDouble()); };
            cols.append(c);
        }
        setColumns(cols);
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (fields_.value(index.column()).isEmpty())
            return {};
        if (index.column() == 0) {
            if (role == Qt::CheckStateRole)
                return dataset()->valueAt(index.row(), QStringLiteral("PrXML")).toLongLong() != 0 ? Qt::Checked : Qt::Unchecked;
            return {};
        }
        return DatasetModel::data(index, role);
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags f = DatasetModel::flags(index);
        if (index.column() == 0)
            f |= Qt::ItemIsUserCheckable;
        return f;
    }
    // A tick is stored at once, so the export that follows sees it.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (index.column() != 0 || role != Qt::CheckStateRole)
            return false;
        bool ok = true;
        vlt::runGuarded([&] {
            Dataset* ds = dataset();
            ok = ds->moveTo(index.row());
            if (!ok)
                return;
            ds->edit();
            ds->setValue(QStringLiteral("PrXML"), value.toInt() == Qt::Checked);
            ds->post();
        });
        Q_EMIT dataChanged(index, index);
        return ok;
    }
    void sort(int column, Qt::SortOrder order) override
    {
        if (!fields_.value(column).isEmpty())
            DatasetModel::sort(column, order);
    }

private:
    QStringList fields_;
};

TFXMLBord::TFXMLBord(QWidget* parent)
    : TVltWindow(QStringLiteral("FXMLBord"), QStringLiteral("Выгрузка данных в xml-файл"), parent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    ComboBoxVidDS = new QComboBox(this);
    ComboBoxVidDS->setObjectName(QStringLiteral("ComboBoxVidDS"));
    ComboBoxVidDS->setToolTip(QStringLiteral("Выберите вид договора"));
    ComboBoxVidDS->addItems({QStringLiteral("КАСКО"), QStringLiteral("ГРУЗЫ"), QStringLiteral("ДАГО"),
                             QStringLiteral("ВЗР"), QStringLiteral("ВЗНОСЫ")});
    ComboBoxVidDS->setCurrentIndex(-1);
    ComboBoxVidDS->setPlaceholderText(QStringLiteral("Выберите вид договора"));

    auto dateEdit = [this](const char* name, const QString& hint) {
        auto* e = new QDateEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setToolTip(hint);
        e->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        e->setCalendarPopup(true);
        e->setDate(QDate(2011, 1, 1));
        if (QLineEdit* le = e->findChild<QLineEdit*>())
            le->installEventFilter(this);
        return e;
    };
    DBDateTimeEditEh1 = dateEdit("DBDateTimeEditEh1", QStringLiteral("Введите дату начала периода выгрузки"));
    DBDateTimeEditEh2 = dateEdit("DBDateTimeEditEh2", QStringLiteral("Введите дату окончания периода выгрузки"));
    DBDateTimeEditEh2->setDate(vlt::clk::today());
    auto* labelFrom = new QLabel(QStringLiteral(" С"), this);
    labelFrom->setObjectName(QStringLiteral("Label1"));
    auto* labelTo = new QLabel(QStringLiteral(" По"), this);
    labelTo->setObjectName(QStringLiteral("Label2"));

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    picture->setAlignment(Qt::AlignTop);
    Label47 = new QLabel(kNote, this);
    Label47->setObjectName(QStringLiteral("Label47"));
    Label47->setWordWrap(true);

    DBGridEh1 = new QTableView(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridEh1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGridEh1->verticalHeader()->hide();
    DBGridEh1->setSortingEnabled(false);

    auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    ButLoad = button("ButLoad", QStringLiteral("Сформировать"));
    ButMark = button("ButMark", QStringLiteral("пометить все"));
    ButUnMark = button("ButUnMark", QStringLiteral("снять пометки"));
    ButXML = button("ButXML", QStringLiteral("Выгрузить"));
    ButClose = button("ButClose", QStringLiteral("Выход"));
    ButHelp = button("ButHelp", QStringLiteral("Справка"));

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);

    CheckBoxBordero = new QCheckBox(QStringLiteral("Сформировать бордеро и акт выполненных работ"), this);
    CheckBoxBordero->setObjectName(QStringLiteral("CheckBoxBordero"));
    CheckBoxFolder = new QCheckBox(QStringLiteral("Открыть папку с файлом выгрузки"), this);
    CheckBoxFolder->setObjectName(QStringLiteral("CheckBoxFolder"));

    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(ComboBoxVidDS, 2);
    top->addSpacing(12);
    top->addWidget(labelFrom);
    top->addWidget(DBDateTimeEditEh1, 1);
    top->addWidget(labelTo);
    top->addWidget(DBDateTimeEditEh2, 1);
    top->addSpacing(12);
    top->addWidget(ButLoad);
    outer->addLayout(top);
    auto* note = new QHBoxLayout;
    note->addWidget(picture);
    note->addWidget(Label47, 1);
    outer->addLayout(note);
    outer->addWidget(DBGridEh1, 1);
    auto* marks = new QHBoxLayout;
    marks->addWidget(ButMark);
    marks->addWidget(ButUnMark);
    marks->addStretch(1);
    outer->addLayout(marks);
    outer->addWidget(ProgressBar1);
    outer->addWidget(CheckBoxBordero);
    outer->addWidget(CheckBoxFolder);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {ButXML, ButClose, ButHelp}) {
        b->setMinimumWidth(90);
        buttons->addWidget(b);
    }
    outer->addLayout(buttons);
    resize(760, 520);

    enableButtons(false);

    using vlt::guarded;
    connect(ComboBoxVidDS, &QComboBox::activated, this, guarded([this](int) { ComboBoxVidDSClick(); }));
    connect(ButLoad, &QPushButton::clicked, this, guarded([this](bool) { ButLoadClick(); }));
    connect(ButMark, &QPushButton::clicked, this, guarded([this](bool) { ButMarkClick(); }));
    connect(ButUnMark, &QPushButton::clicked, this, guarded([this](bool) { ButUnMarkClick(); }));
    connect(ButXML, &QPushButton::clicked, this, guarded([this](bool) { ButXMLClick(); }));
    connect(ButClose, &QPushButton::clicked, this, guarded([this](bool) { ButCloseClick(); }));
    connect(ButHelp, &QPushButton::clicked, this, guarded([this](bool) { ButHelpClick(); }));
}

Dataset* TFXMLBord::table() const
{
    if (!DataModule20)
        return nullptr;
    switch (ComboBoxVidDS->currentIndex()) {
    case Kasko: return DataModule20->ADOTableDogovorKASKO;
    case Dago: return DataModule20->ADOTableDogovorDAGO;
    case Vzr: return DataModule20->ADOTableDogovorVZR;
    case Vznos: return DataModule20->ADOTableVznos;
    default: return nullptr;
    }
}

void TFXMLBord::enableButtons(bool on)
{
    ButXML->setEnabled(on);
    ButMark->setEnabled(on);
    ButUnMark->setEnabled(on);
}

void TFXMLBord::showEvent(QShowEvent* event)
{
    TVltWindow::showEvent(event);
    vlt::runGuarded([this] { FormActivate(); });
}

void TFXMLBord::FormActivate()
{
    DBDateTimeEditEh2->setDate(vlt::clk::today());
    ProgressBar1->setValue(0);
    ButXML->setEnabled(false);
}

void TFXMLBord::ComboBoxVidDSClick()
{
    static const int vidDS[] = {1, 0, 0, 4, 8};
    const int i = ComboBoxVidDS->currentIndex();
    if (i < 0 || i > 4 || vidDS[i] == 0 || !DataModule20)
        return;
    const QVariant dv = DataModule20->ADOConnection1->scalar(QStringLiteral("SELECT DV FROM VidDS WHERE Kod = :k"),
                                                             {{QStringLiteral("k"), vidDS[i]}});
    const QDate d = QDate::fromString(dv.toString().left(10), Qt::ISODate);
    if (d.isValid())
        DBDateTimeEditEh1->setDate(d);
}

bool TFXMLBord::eventFilter(QObject* watched, QEvent* event)
{
    // A click into a date puts the caret at its start, nothing selected.
    if (event->type() == QEvent::MouseButtonRelease)
        if (auto* le = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, le, [le] { le->deselect(); le->setCursorPosition(0); });
    return TVltWindow::eventFilter(watched, event);
}

void TFXMLBord::unbind()
{
    if (bound_) {
        if (bound_->isEditing())
            bound_->cancel();
        bound_->clearFilter();
    }
    bound_ = nullptr;
    DBGridEh1->setModel(nullptr);
    delete model_;
    model_ = nullptr;
}

void TFXMLBord::ButLoadClick()
{
    enableButtons(false);
    KolXML = 0;
    const QDate from = DBDateTimeEditEh1->date();
    const QDate to = DBDateTimeEditEh2->date();
    if (to < from) {
        vlt::dlg::message(QStringLiteral("Дата окончания периода выгрузки менее даты начала!"));
        return;
    }
    Dataset* t = table();
    if (!t)
        return;
    const int kind = ComboBoxVidDS->currentIndex();
    unbind();
    t->open();
    t->setFilter(Filter::eq(QStringLiteral("Del"), false) && Filter::ge(QStringLiteral("Date"), from)
                 && Filter::le(QStringLiteral("Date"), to));
    bound_ = t;
    const QString fio = kind == Dago || kind == Vzr ? QStringLiteral("LookFIO") : QString();
    const QString dni = kind == Vzr ? QStringLiteral("Dni") : QString();
    const QString kvit = kind == Vznos ? QString() : QStringLiteral("Kvit");
    model_ = new XmlGridModel(t, {QStringLiteral("PrXML"), QStringLiteral("Seriya"), QStringLiteral("Num"),
                                  QStringLiteral("Date"), fio, dni, QStringLiteral("StrahPrem"), kvit},
                              this);
    DBGridEh1->setModel(model_);
    model_->attachView(DBGridEh1);
    DBGridEh1->setColumnWidth(0, 40);
    DBGridEh1->setColumnWidth(4, 220);
    KolXML = t->recordCount();
    if (KolXML > 0)
        enableButtons(true);
}

void TFXMLBord::setMarks(bool on)
{
    Dataset* t = bound_ ? bound_ : table();
    if (!t || !DataModule20)
        return;
    if (t->isEditing())
        t->post();
    Dataset* q = DataModule20->ADOQueryRnwXML;
    q->setSql(QStringLiteral("UPDATE %1 SET PrXML = :on WHERE Date >= :pDateNach AND Date <= :pDateKon").arg(t->tableName()));
    q->setParam(QStringLiteral("on"), on);
    q->setParam(QStringLiteral("pDateNach"), DBDateTimeEditEh1->date());
    q->setParam(QStringLiteral("pDateKon"), DBDateTimeEditEh2->date());
    q->execSql();
    t->refresh();
}

void TFXMLBord::ButMarkClick() { setMarks(true); }
void TFXMLBord::ButUnMarkClick() { setMarks(false); }

void TFXMLBord::ButXMLClick()
{
    using namespace vlt::exchange;
    RunState& s = state();
    s.WindowXML = true;
    s.SumPremXML = 0;
    s.SumSP1XML = 0;
    s.periodEnd = DBDateTimeEditEh2->date();
    struct EndOfRun {
        ~EndOfRun() { state().WindowXML = false; }
    } end;
    Dataset* t = table();
    switch (ComboBoxVidDS->currentIndex()) {
    case Kasko:
        t->refresh();
        XMLKASKO();
        break;
    case Cargo:
        vlt::dlg::message(QStringLiteral("Выгрузка договоров страхования грузов находится в стадии разработки!"));
        return;
    case Dago:
        vlt::dlg::message(QStringLiteral("Выгрузка договоров ДАГО находится в стадии разработки!"));
        return;
    case Vzr:
        t->refresh();
        XMLVZR();
        break;
    case Vznos:
        t->refresh();
        XMLVznos();
        break;
    default:
        return;
    }
    if (s.StopXML)
        return;
    LoadXML();
    if (CheckBoxBordero->isChecked() && !agentPapers())
        return;
    if (CheckBoxFolder->isChecked())
        vlt::shell::openFile(s.DirXML);
}

bool TFXMLBord::agentPapers()
{
    using namespace vlt::exchange;
    Dataset* q = DataModule20->ADOQueryNastroyki;
    q->open();
    const auto text = [q](const char* f) { return q->isEmpty() ? QString() : q->text(QLatin1String(f)); };
    AgencyTerms t{text("Agent"), text("DogAg"), text("DateDogAg"), text("FIOAg"), text("Predstav"), text("NameO"),
                  text("Gorod"), text("Director"), text("DirectorR"), int(text("Filial").toInt()),
                  DataModule20->ADOConnection1->scalar(QStringLiteral("SELECT KmAg FROM VidDS WHERE Kod = 4")).toInt()};
    const RunState& s = state();
    const QDate from = DBDateTimeEditEh1->date(), to = DBDateTimeEditEh2->date(), today = vlt::clk::today();
    if (ComboBoxVidDS->currentIndex() != Vzr) {
        // The act form of KASKO and receipts changes no mark.
        auto* act = static_cast<TFSpbAA*>(vlt::windows::create(QStringLiteral("FSpbAA")));
        const bool kasko = ComboBoxVidDS->currentIndex() == Kasko;
        act->Preview(kasko ? KindKasko : KindVznos, t, kasko ? actLines(s.kaskoRows) : actLines(s.vznosRows),
                     s.SumPremXML, s.SumSP1XML, from, to, today);
        return true;
    }
    for (const Workbook& w : {vzrBordereau(t, s.vzrRows, s.SumPremXML, from, to, today),
                              vzrAct(t, s.vzrRows, s.SumPremXML, from, to, today)}) {
        const QString path = ProgPath + QStringLiteral("MTD/") + w.templateFile;
        if (!QFileInfo::exists(path)) {
            vlt::dlg::message(w.missingMessage);
            return false;
        }
        vlt::office::Values cells;
        for (const Cell& c : w.cells)
            cells.append({c.ref, c.text});
        vlt::office::open(vlt::office::fillExcel(path, cells, {w.firstRow + 1, w.contracts - 1, QString(w.lastColumn)}));
    }
    // Without an upload the act is the delivery: the contracts it lists are done, and only
    // they (a contract marked outside the period is not claimed twice).
    if (t.filial != 1 && t.filial != 3) {
        QList<qint64> keys;
        for (const VzrContract& v : s.vzrRows)
            keys << v.kod;
        vlt::data::Transaction tr(*DataModule20->ADOConnection1);
        for (qint64 k : keys)
            DataModule20->ADOConnection1->execute(QStringLiteral("UPDATE DogovorVZR SET PrXML = 0 WHERE Kod = :pDS"),
                                                  {{QStringLiteral("pDS"), k}});
        tr.commit();
        DataModule20->ADOTableDogovorVZR->refresh();
    }
    return true;
}

void TFXMLBord::ButCloseClick() { close(); }

void TFXMLBord::ButHelpClick() { vlt::help::openTopic(QStringLiteral("xml.html")); }

void TFXMLBord::done(int result)
{
    unbind();
    TVltWindow::done(result);
}
