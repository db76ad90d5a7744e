#include "calc/main_menu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>

namespace vlt::mainmenu {

const QList<Document>& documents()
{
    static const QString kasko = QStringLiteral("Не обнаружен файл методики страхования КАСКО!");
    static const QString vzr = QStringLiteral("Не обнаружен файл методики страхования ВЗР!");
    static const QList<Document> docs = {
        {QStringLiteral("M_KASKO_SPB"), QStringLiteral("MTD/KASKOSpb.doc"), kasko},
        {QStringLiteral("M_KASKO_Ekb"), QStringLiteral("MTD/KASKOEkb.doc"), kasko},
        {QStringLiteral("M_KASKO_Msk"), QStringLiteral("MTD/KASKOMsk.doc"), kasko},
        {QStringLiteral("M_KASKO_NN"), QStringLiteral("MTD/KASKONN.doc"), kasko},
        {QStringLiteral("M_KASKO_Ufa"), QStringLiteral("MTD/KASKOUfa.doc"), kasko},
        {QStringLiteral("M_KASKO_Sam"), QStringLiteral("MTD/KASKOSam.doc"), kasko},
        {QStringLiteral("M_VZR_Spb"), QStringLiteral("MTD/VZRSpb.doc"), vzr},
        {QStringLiteral("M_VZR_Ptz"), QStringLiteral("MTD/VZRPtz.doc"), vzr},
        {QStringLiteral("M_VZR_Sam"), QStringLiteral("MTD/VZRSam.doc"), vzr},
        {QStringLiteral("M_VZR_VCSam"), QStringLiteral("MTD/VZRSamVC.doc"), vzr},
        {QStringLiteral("M_NS_Met"), QStringLiteral("MTD/NSSam.doc"),
         QStringLiteral("Не обнаружен файл методики страхования от несчастных случаев и болезней!")},
        {QStringLiteral("M_NS_JP"), QStringLiteral("MTD/NSJP.pdf"),
         QStringLiteral("Не обнаружен файл программы страхования \"ЖИЗНЕННЫЙ ПУТЬ\"!")},
        {QStringLiteral("M_NS_Sport"), QStringLiteral("MTD/NSSport.pdf"),
         QStringLiteral("Не обнаружен файл продукта \"СПОРТИВНЫЙ\"!")},
        {QStringLiteral("M_DMS_Spb"), QStringLiteral("MTD/DMSSpb.doc"),
         QStringLiteral("Не обнаружен файл методики страхования ДМС!")},
        {QStringLiteral("M_SpbPUS"), QStringLiteral("MTD/PUSSpb.xls"),
         QStringLiteral("Не обнаружен файл требований к ПУС!")},
        {QStringLiteral("M_PredUUU"), QStringLiteral("MTD/PredUUU.doc"),
         QStringLiteral("Не обнаружен файл представительств УУУ!")},
        {QStringLiteral("M_NetBD"), QStringLiteral("MTD/NetBD.doc"),
         QStringLiteral("Не обнаружен файл инструкции по настройке сетевого варианта работы ПО!")},
        {QStringLiteral("M_PDFPrint"), QStringLiteral("pdfprinter.exe"),
         QStringLiteral("Не обнаружен файл установщика PDF принтера!")},
    };
    return docs;
}

QString helpTopicOfTab(int tab)
{
    static const char* topics[] = {"r_kasko", "r_osago", "r_dago", "r_vzr", "r_ns", "r_avia", "r_rjd", "r_dms"};
    if (tab < 0 || tab > 7)
        tab = 0;
    return QStringLiteral("raschet.html#") + QLatin1String(topics[tab]);
}

namespace {

struct Builder {
    Menu& m;
    QAction* item(QMenu* menu, const char* name, const QString& caption,
                  const QKeySequence& key = {}, bool enabled = true)
    {
        auto* a = menu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        if (!key.isEmpty())
            a->setShortcut(key);
        a->setEnabled(enabled);
        m.items.insert(a->objectName(), a);
        return a;
    }
    QMenu* menu(QMenuBar* bar, const char* name, const QString& caption)
    {
        QMenu* x = bar->addMenu(caption);
        x->setObjectName(QLatin1String(name));
        m.menus.insert(x->objectName(), x);
        return x;
    }
    QMenu* sub(QMenu* parent, const char* name, const QString& caption)
    {
        QMenu* x = parent->addMenu(caption);
        x->setObjectName(QLatin1String(name));
        x->menuAction()->setObjectName(QLatin1String(name));
        m.menus.insert(x->objectName(), x);
        return x;
    }
};

} // namespace

Menu build(QMainWindow* window)
{
    Menu m;
    Builder b{m};
    QMenuBar* bar = window->menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    QMenu* dog = b.menu(bar, "N_Dogovor", QStringLiteral("Договор"));
    b.item(dog, "M_Save", QStringLiteral("Сохранить"), QKeySequence(Qt::CTRL | Qt::Key_S));
    b.item(dog, "M_Change", QStringLiteral("Изменить"), QKeySequence(Qt::CTRL | Qt::Key_C), false);
    b.item(dog, "M_NewStrah", QStringLiteral("Новый расчет"), QKeySequence(Qt::CTRL | Qt::Key_N));
    dog->addSeparator();
    b.item(dog, "M_KASKO", QStringLiteral("КАСКО (Страхование автотранспорта)"));
    b.item(dog, "M_OSAGO", QStringLiteral("ГРУЗЫ (Страхование грузов)"));
    b.item(dog, "M_DAGO", QStringLiteral("ДАГО (Добровольное страхование автогражданской ответственности)"));
    b.item(dog, "M_VZR", QStringLiteral("ВЗР (Страхование выезжающих за пределы постоянного места жительства)"));
    b.item(dog, "M_NS", QStringLiteral("НС (Страхование от несчастного случая и болезней)"));
    b.item(dog, "M_AVIA", QStringLiteral("АВИА (Страхование от несчастного случая на авиационном транспорте)"));
    b.item(dog, "M_RJD", QStringLiteral("РЖД (Страхование от несчастного случая на  железнодорожном транспорте)"));
    b.item(dog, "M_VZNOS", QStringLiteral("ВЗНОСЫ (Квитанция на получение страховой премии (взноса)"));
    dog->addSeparator();
    b.item(dog, "M_Exit", QStringLiteral("Выход"), QKeySequence(Qt::CTRL | Qt::Key_X));

    QMenu* data = b.menu(bar, "N_Data", QStringLiteral("Данные"));
    b.item(data, "M_Kontr", QStringLiteral("Контрагенты"));
    b.item(data, "M_Object", QStringLiteral("Объекты страхования"));
    b.item(data, "M_DS", QStringLiteral("Договоры страхования (взносы)"));
    data->addSeparator();
    b.item(data, "M_XML", QStringLiteral("Выгрузка данных в xml"));
    b.item(data, "M_Del", QStringLiteral("Удаление помеченных объектов"));
    b.item(data, "M_BD", QStringLiteral("Объединение баз данных"));

    QMenu* print = b.menu(bar, "N_Print", QStringLiteral("Печать"));
    b.item(print, "M_File", QStringLiteral("Из файла..."), QKeySequence(Qt::CTRL | Qt::Key_F));
    print->addSeparator();
    b.item(print, "M_K", QStringLiteral("Коммерческое предложение"), {}, false);
    b.item(print, "M_U", QStringLiteral("Условия страхования"), {}, false);
    b.item(print, "M_Z", QStringLiteral("Заявление"), {}, false);
    b.item(print, "M_P", QStringLiteral("Полис"), {}, false);
    b.item(print, "M_PRFB", QStringLiteral("Выписка из правил НС"), {}, false);
    b.item(print, "M_D", QStringLiteral("Договор КАСКО"), {}, false);
    b.item(print, "M_A", QStringLiteral("Акт осмотра"), {}, false);
    b.item(print, "M_Kv", QStringLiteral("Квитанция"), {}, false);
    b.item(print, "N12", QStringLiteral("Счет на оплату"), {}, false);

    QMenu* set = b.menu(bar, "N_Settings", QStringLiteral("Настройка"));
    b.item(set, "M_Pred", QStringLiteral("Параметры"));
    b.item(set, "M_Podr", QStringLiteral("Подразделения ВЛТ"));
    b.item(set, "M_BSO", QStringLiteral("Справочник БСО"));

    QMenu* help = b.menu(bar, "N_Help", QStringLiteral("Помощь"));
    b.item(help, "M_Fz", QStringLiteral("Начало работы (описание обновлений)"));
    b.item(help, "M_NetBD", QStringLiteral("Инструкция по настройке сетевого варианта работы ПО"));
    b.item(help, "M_PDFPrint", QStringLiteral("Установить PDF принтер"));
    help->addSeparator();
    b.item(help, "M_Help", QStringLiteral("Справка"), QKeySequence(Qt::Key_F1));
    QMenu* metod = b.sub(help, "M_Metod", QStringLiteral("Методические материалы"));
    QMenu* mk = b.sub(metod, "M_Metod_KASKO", QStringLiteral("КАСКО"));
    b.item(mk, "M_KASKO_SPB", QStringLiteral("Санкт-Петербург"));
    b.item(mk, "M_KASKO_Ekb", QStringLiteral("Екатеринбург"));
    b.item(mk, "M_KASKO_Msk", QStringLiteral("Москва"));
    b.item(mk, "M_KASKO_NN", QStringLiteral("Нижний Новгород"));
    b.item(mk, "M_KASKO_Ufa", QStringLiteral("Уфа"));
    b.item(mk, "M_KASKO_Sam", QStringLiteral("Самара"));
    QMenu* mv = b.sub(metod, "M_Metod_VZR", QStringLiteral("ВЗР"));
    QMenu* mvt = b.sub(mv, "M_Metod_VZR_Tar", QStringLiteral("Размеры тарифных ставок"));
    b.item(mvt, "M_VZR_Spb", QStringLiteral("Санкт-Петербург"));
    b.item(mvt, "M_VZR_Ptz", QStringLiteral("Петрозаводск"));
    b.item(mvt, "M_VZR_Sam", QStringLiteral("Самара, Тольятти, Сызрань, Новокуйбышевск, Москва, Екатеринбург, НН, Уфа, Казань"));
    b.item(mvt, "M_VZR_VCSam", QStringLiteral("Визовый центр Самара"));
    b.item(mv, "M_VZR_Usl", QStringLiteral("Правила страхования"));
    QMenu* mn = b.sub(metod, "M_Metod_NS", QStringLiteral("НС"));
    b.item(mn, "M_NS_Met", QStringLiteral("Методика (конструктор страховых продуктов)"));
    b.item(mn, "M_NS_JP", QStringLiteral("Программа \"ЖИЗНЕННЫЙ ПУТЬ\""));
    b.item(mn, "M_NS_Sport", QStringLiteral("Продукт \"СПОРТИВНЫЙ\""));
    QMenu* md = b.sub(metod, "M_Metod_DMS", QStringLiteral("ДМС"));
    b.item(md, "M_DMS_Spb", QStringLiteral("Санкт-Петербург"));
    b.item(help, "M_SpbPUS", QStringLiteral("Требования к ПУС в графическом виде (Санкт-Петербург)"));
    b.item(help, "M_PredUUU", QStringLiteral("Представительства удаленного урегулирования убытков КАСКО в РФ"));
    help->addSeparator();
    b.item(help, "M_Rnw", QStringLiteral("Обновить через Интернет"));
    return m;
}

} // namespace vlt::mainmenu
