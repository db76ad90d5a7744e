#pragma once
// The counterparty card's rules without the window: the checks of its OK button in their
// order, the rules that let it close, which fields the counterparty's type and the product
// tab allow, and how the fields are coloured.
#include <QDate>
#include <QString>

#include <functional>

namespace vlt::kontrag {

// TipKontragenta keys; a row of any type but 1 is treated as a natural person.
constexpr int kLegalEntity = 1;
constexpr int kNaturalPerson = 2;
// VidPodtvDocs keys the type choice sets: a legal entity's registration certificate, and
// the citizen's passport, under which a name must be written in Cyrillic letters.
constexpr int kDocLegalEntity = 2;
constexpr int kDocCitizen = 3;
// Product tabs of the main window that change what the card asks for.
constexpr int kTabKasko = 0;
constexpr int kTabCargo = 1;
constexpr int kTabDago = 2;
constexpr int kTabVzr = 3;

inline const QString kNoName = QStringLiteral("Не введен контрагент!");
inline const QString kNoBirthDate = QStringLiteral("Не введена дата рождения!");
inline const QString kNoTown = QStringLiteral("Не введен населенный пункт адреса регистрации!");
inline const QString kNoInn = QStringLiteral("Не введен ИНН контрагента!");
inline const QString kNoMobile = QStringLiteral("Не введен мобильный телефон контрагента!");
inline const QString kBadBirthDate = QStringLiteral("Неверно заполнена дата рождения!");
inline const QString kBadDocDate = QStringLiteral(
    "Неверно заполнена дата выдачи документа, удостоверяющего личность!");
inline const QString kBadLicenceDate = QStringLiteral("Неверно заполнена дата выдачи водительского удостоверения!");
inline const QString kBadStazDate = QStringLiteral("Неверно заполнена дата начала стажа!");
inline const QString kLatinQuestion = QStringLiteral(
    "Для граждан РФ латинские символа в ФИО контрагента недопустимы! Необходимо выбрать другой вид "
    "документа, подтверждающего личность, или исправить ошибку. Произвести автоматический поиск и "
    "замену латинских символов на русские?");
inline const QString kBlackListed = QStringLiteral("Отказ в заключении договора с данным контрагентом!");
inline const QString kShortInn = QStringLiteral("ИНН контрагента не может быть менее 10 знаков!");

// What the card shows when its OK button is pressed. A null date is an empty date field.
struct Card {
    int type = kNaturalPerson;
    int tab = kTabKasko;
    int docKind = 0; // 0 when none is chosen
    QString fio;
    QString inn;
    QString nasPunktR;
    QString telMob;
    QDate birthDate;
    QDate docDate;
    QDate licenceDate;
    QDate stazDate;
    // The black-list look-up of the card's texts; asked only when it is needed.
    std::function<bool()> blackListed;

    bool legal() const { return type == kLegalEntity; }
};

// The first check that does not pass. `question` marks check 10, which asks whether to
// replace the Latin letters of the name (OK goes on from check 11, Cancel stops).
struct Verdict {
    int check = 0; // 1..11; 0 when every check passed
    QString text;
    bool question = false;
    bool passed() const { return check == 0; }
};

// The checks of OK in their order, from check `from` on.
Verdict checkCard(const Card& card, int from = 1);

// How a closing of the card ends: the card closes, closes after dropping its pending
// changes (no name, or a black-listed person), or refuses with a message and stays open.
enum class CloseAction { Close, Discard, Refuse };
struct CloseVerdict {
    CloseAction action = CloseAction::Close;
    QString text;
};
CloseVerdict closeCard(const Card& card);

// Which fields take input for this type on this tab. The driving fields are closed on the
// VZR tab whatever the type, so choosing a type there never opens them again.
struct Enabled {
    bool birthDate = true;
    bool licence = true;    // licence series, number and date
    bool sex = true;
    bool staz = true;
    bool category = true;
    bool kbm = true;
    bool inn = false;
    bool signatory = false; // ULFIO, ULDocum
};
Enabled enabledFields(int type, int tab);

// The fields the card colours.
enum class Field {
    FIO, FIOKvit, DataR, INN, SeriyaP, NomerP, VidanP, DataVP, SerVU, VodUdostov, DataVU,
    Pol, DataStaz, Kbm, IndexR, GosVoR, RayonR, NasPunktR, StreetR, DomR, TelD, TelMob,
    IndexF, NasPunktF, StreetF, DomF,
};
inline constexpr Field kColouredFields[] = {
    Field::FIO, Field::FIOKvit, Field::DataR, Field::INN, Field::SeriyaP, Field::NomerP,
    Field::VidanP, Field::DataVP, Field::SerVU, Field::VodUdostov, Field::DataVU, Field::Pol,
    Field::DataStaz, Field::Kbm, Field::IndexR, Field::GosVoR, Field::RayonR, Field::NasPunktR,
    Field::StreetR, Field::DomR, Field::TelD, Field::TelMob, Field::IndexF, Field::NasPunktF,
    Field::StreetF, Field::DomF,
};

// Untouched: the colour is left as it is. Plain: white. Missing: required and empty.
enum class Shade { Untouched, Plain, Missing, Filled };
Shade shadeOf(Field field, int type, int tab, bool enabled, bool filled);

} // namespace vlt::kontrag
