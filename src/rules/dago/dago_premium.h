#pragma once
// The DAGO premium as a plain calculation: a fixed premium by the position of the sum insured,
// the settings switch of the sum list and the KASKO insurer, the loss-free prolongation rule,
// the category B factors by owner and driver admission, the St Petersburg refusals and the
// manual premium. The tab reads its controls into DagoInput, shows the messages in order and
// writes the texts back; nothing here touches a widget, a table or a message box.
#include "platform/text.h"

#include <QString>
#include <QStringList>

namespace vlt::calc::dago {

// The items of "Минимальный стаж водителя" (RadioGroup12): St Petersburg draws the line at
// six years, the other branches at three.
QStringList experienceItems(bool stPetersburg);

// ---- Texts ------------------------------------------------------------------------------

inline const QString kMsgLossFreeOnly = QStringLiteral(
    "Заключение договора возможно ТОЛЬКО при безубыточной пролонгации договора ДАГО или при "
    "безубыточной пролонгации договора КАСКО! Согласование перед страхованием с уполномоченным "
    "представителем Страховщика!");
inline const QString kMsgSumRaised = QStringLiteral(
    "Линейка страховых сумм с 02.03.2015 начинается с 700 000 рублей! Установлено минимальное значение");
inline const QString kMsgCategory =
    QStringLiteral("Транспортные средства категорий \"С\" и \"Д\" на страхование не принимаются!");
inline const QString kMsgOsagoOrKasko = QStringLiteral(
    "Необходимо одновременное заключение договоров страхования ОСАГО или КАСКО в АО \"ВЛТ\"!");
inline const QString kMsgTaxiOrRegion = QStringLiteral(
    "Не принимаются на страхование ТС, используемые в качестве такси или страхователь "
    "(собственник) которых зарегистрирован не в домашнем регионе!");
inline const QString kMsgKbm =
    QStringLiteral("Не принимаются на страхование ТС с Кбм по водителям = 0,95 и хуже!");

// Captions named by the bad-number error.
inline const QString kKbmCaption = QStringLiteral("Максимальный Кбм из числа допущенных к управлению");
inline const QString kManualCaption = QStringLiteral("ручной ввод страховой премии ДАГО");

// The worst Kbm accepted; anything above is refused when the admitted drivers are listed.
constexpr double kKbmLimit = 0.9;
// The sum list positions that matter: the lowest sum of the list starting at 600 000, and
// the 1 000 000 sum (also forced by categories other than B) of that list.
constexpr int kRaisedFrom = 0;
constexpr int kRaisedTo = 1;
constexpr int kTopSum = 4;

// ---- Calculation ------------------------------------------------------------------------

struct DagoInput {
    bool manual = false;        // CheckBox41
    QString manualPremium;      // EditSPDAGO
    int contractSign = 0;       // RadioGroup17: 0 primary, 1 prolongation, 2 change of terms
    bool lossFree = false;      // CheckBox12
    bool refusalShown = false;  // PrMsgDAGO: the loss-free refusal was shown in this run
    bool list600 = false;       // Nastroyki.DAGO: the sum list starts at 600 000
    int kaskoInsurer = 0;       // RadioGroup15: 0 same term, 1 earlier start, 2 none
    int sumIndex = -1;          // ComboBox8, -1 no choice
    int category = 0;           // ComboBox26: 0 category B
    int owner = 0;              // ComboBox27: 0 natural person, 1 legal entity
    bool unlimited = false;     // CheckBox13
    int experience = 0;         // RadioGroup12: 0 the lower band
    QString kbm;                // Edit78
    bool stPetersburg = false;  // MFil = "Spb"
    bool taxi = false;          // CheckBox39
    bool outOfRegion = false;   // CheckBox40
};

struct DagoResult {
    // False: a number the computation needed was not one; `error` says which, and the
    // premium labels and the tab's flags stay as they were.
    bool computed = true;
    QString error;
    QStringList messages;       // shown in this order, also before an error
    bool refusalShown = false;  // PrMsgDAGO afterwards
    int selectSum = -1;         // position the sum list must show (the 600 000 raise), else -1
    text::Money premium;
    QString shown;              // Label29: grouped, two decimals, " руб."
    QString plain;              // LabelSpD: two decimals, decimal comma, no grouping
};

// The premium in roubles of a table position; 0 where the table has none.
text::Money tablePremium(bool list600, int kaskoInsurer, int sumIndex);

DagoResult dagoPremium(const DagoInput& in);

// The Kbm check of the admitted drivers: true when the typed factor must be refused
// (a number above the limit while the list of drivers is limited). Not a number: false,
// the computation reports it where it needs the number.
bool kbmRefused(const QString& kbm, bool unlimited);

} // namespace vlt::calc::dago
