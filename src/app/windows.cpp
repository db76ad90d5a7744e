#include "app/windows.h"

#include <QHash>
#include <functional>


TDataModule20* DataModule20 = nullptr;
TForm1* Form1 = nullptr;
TFXMLBord* FXMLBord = nullptr;
TFSpbADV* FSpbADV = nullptr;
TFOpisKbm* FOpisKbm = nullptr;
TFOpisSS* FOpisSS = nullptr;
TFNFran* FNFran = nullptr;
TFParam* FParam = nullptr;
TFPrint* FPrint = nullptr;
TFPrivet* FPrivet = nullptr;
TFKontrList* FKontrList = nullptr;
TFKontrag* FKontrag = nullptr;
TFDSList* FDSList = nullptr;
TFObjList* FObjList = nullptr;
TFObj* FObj = nullptr;
TFTerVZR* FTerVZR = nullptr;
TFPodrVLT* FPodrVLT = nullptr;
TFOpis* FOpis = nullptr;
TFOpisPUS* FOpisPUS = nullptr;
TFDelOb* FDelOb = nullptr;
TFUniBD* FUniBD = nullptr;
TFBSO* FBSO = nullptr;
TFSpbAA* FSpbAA = nullptr;
TFSpbKK* FSpbKK = nullptr;
TFSpbKZ* FSpbKZ = nullptr;
TFSpbKR* FSpbKR = nullptr;
TFSpbKP* FSpbKP = nullptr;
TFSpbKv* FSpbKv = nullptr;
TFSpbKA1* FSpbKA1 = nullptr;
TFSpbKA2* FSpbKA2 = nullptr;
TFEkbDP* FEkbDP = nullptr;
TFSpbDP* FSpbDP = nullptr;
TFSpbVP* FSpbVP = nullptr;
TFEkbKv* FEkbKv = nullptr;
TFSamVPE* FSamVPE = nullptr;
TFSamVPE1* FSamVPE1 = nullptr;
TFSpbVPN* FSpbVPN = nullptr;
TFSamVPN* FSamVPN = nullptr;
TFMskAP* FMskAP = nullptr;
TFMskKP* FMskKP = nullptr;
TFSamVP* FSamVP = nullptr;
TFSamNP00* FSamNP00 = nullptr;
TFSamKvB* FSamKvB = nullptr;
TFMskKZ* FMskKZ = nullptr;
TFSpbKDS* FSpbKDS = nullptr;
TFSpbKO* FSpbKO = nullptr;
TFRznKP* FRznKP = nullptr;
TFRznKZ* FRznKZ = nullptr;

namespace vlt::windows {

const QList<CreationRow>& creationTable()
{
    static const QList<CreationRow> table = {
        {0, {{QStringLiteral("FXMLBord"), QStringLiteral("Выгрузка данных в xml-файл")}, {QStringLiteral("FSpbADV"), QStringLiteral("Заявка на допуск водителей")}}, QString()},
        {5, {{QStringLiteral("FOpisKbm"), QStringLiteral("Класс выплат ОСАГО (Коэффициент наличия/отсутствия выплат)")}, {QStringLiteral("FOpisSS"), QStringLiteral("Описание")}}, QString()},
        {0, {{QStringLiteral("FNFran"), QStringLiteral("Необязательная франшиза")}, {QStringLiteral("FParam"), QStringLiteral("Параметры программы")}, {QStringLiteral("FPrint"), QStringLiteral("Печать из файла")}, {QStringLiteral("FPrivet"), QStringLiteral("Начало работы")}}, QStringLiteral("Производится загрузка модулей обработки данных ...")},
        {10, {{QStringLiteral("FKontrList"), QStringLiteral("Список контрагентов")}, {QStringLiteral("FKontrag"), QStringLiteral("Контрагент")}}, QString()},
        {0, {{QStringLiteral("FDSList"), QStringLiteral("Журнал договоров страхования")}, {QStringLiteral("FObjList"), QStringLiteral("Список объектов страхования")}, {QStringLiteral("FObj"), QStringLiteral("Сведения о транспортном средстве")}, {QStringLiteral("FTerVZR"), QStringLiteral("Список территорий ВЗР")}}, QString()},
        {10, {{QStringLiteral("FPodrVLT"), QStringLiteral("Список подразделений ВЛТ")}, {QStringLiteral("FOpis"), QStringLiteral("Варианты страхования")}}, QString()},
        {0, {{QStringLiteral("FOpisPUS"), QStringLiteral("Направление для составления Заключения о Противоугонных Системах")}, {QStringLiteral("FDelOb"), QStringLiteral("Удаление помеченных объектов")}, {QStringLiteral("FUniBD"), QStringLiteral("Объединение баз данных")}, {QStringLiteral("FBSO"), QStringLiteral("Справочник БСО")}}, QString()},
        {10, {{QStringLiteral("FSpbAA"), QStringLiteral("Акт агента")}, {QStringLiteral("FSpbKK"), QStringLiteral("Коммерческое предложение КАСКО")}}, QString()},
        {0, {{QStringLiteral("FSpbKZ"), QStringLiteral("Заявление КАСКО")}, {QStringLiteral("FSpbKR"), QStringLiteral("Расчет КАСКО")}, {QStringLiteral("FSpbKP"), QStringLiteral("Полис КАСКО")}, {QStringLiteral("FSpbKv"), QStringLiteral("Квитанция")}}, QStringLiteral("Производится загрузка модуля передачи данных ...")},
        {10, {{QStringLiteral("FSpbKA1"), QStringLiteral("Акт осмотра ТС")}, {QStringLiteral("FSpbKA2"), QStringLiteral("Акт осмотра ТС (продолжение)")}}, QString()},
        {0, {{QStringLiteral("FEkbDP"), QStringLiteral("Полис ДАГО (Екатеринбург)")}, {QStringLiteral("FSpbDP"), QStringLiteral("Полис ДАГО")}, {QStringLiteral("FSpbVP"), QStringLiteral("Полис ВЗР")}}, QString()},
        {10, {{QStringLiteral("FEkbKv"), QStringLiteral("Квитанция (Екатеринбург)")}, {QStringLiteral("FSamVPE"), QStringLiteral("Полис ВЗР (Самара)")}}, QString()},
        {0, {{QStringLiteral("FSamVPE1"), QStringLiteral("Полис ВЗР (Самара, продолжение)")}, {QStringLiteral("FSpbVPN"), QStringLiteral("Полис ВЗР (новый бланк)")}, {QStringLiteral("FSamVPN"), QStringLiteral("Полис ВЗР (Самара, новый бланк)")}}, QStringLiteral("Производится загрузка печатных форм ...")},
        {10, {{QStringLiteral("FMskAP"), QStringLiteral("Полис АВИА/РЖД (Москва)")}, {QStringLiteral("FMskKP"), QStringLiteral("Полис КАСКО (Москва)")}}, QString()},
        {0, {{QStringLiteral("FSamVP"), QStringLiteral("Полис ВЗР (Самара, бланк)")}, {QStringLiteral("FSamNP00"), QStringLiteral("Полис НС (Самара)")}}, QString()},
        {10, {{QStringLiteral("FSamKvB"), QStringLiteral("Квитанция (Самара)")}, {QStringLiteral("FMskKZ"), QStringLiteral("Заявление КАСКО (Москва)")}}, QString()},
        {0, {{QStringLiteral("FSpbKDS"), QStringLiteral("Договор КАСКО")}, {QStringLiteral("FSpbKO"), QStringLiteral("Направление на осмотр")}}, QString()},
        {10, {{QStringLiteral("FRznKP"), QStringLiteral("Полис КАСКО (бланк)")}, {QStringLiteral("FRznKZ"), QStringLiteral("Заявление КАСКО (бланк)")}}, QString()},
    };
    return table;
}

namespace {
QHash<QString, std::function<QWidget*()>>& makers()
{
    static QHash<QString, std::function<QWidget*()>> m;
    return m;
}
QList<QWidget*> created;
QWidget* mainWindow_ = nullptr;
} // namespace

void addMaker(const QString& variable, std::function<QWidget*()> maker) { makers().insert(variable, std::move(maker)); }

QWidget* create(const QString& variable)
{
    auto it = makers().constFind(variable);
    if (it == makers().constEnd())
        return nullptr;
    QWidget* w = it.value()();
    if (w && !created.contains(w))
        created.append(w);
    return w;
}

void setMainWindow(QWidget* window) { mainWindow_ = window; }
QWidget* mainWindow() { return mainWindow_; }

QList<QWidget*> all()
{
    QList<QWidget*> r;
    if (mainWindow_)
        r.append(mainWindow_);
    r += created;
    return r;
}

} // namespace vlt::windows
