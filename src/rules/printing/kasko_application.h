#pragma once
// What the KASKO application and the drivers' admission request print: the layout of the
// branch, the refusals, the beneficiary and owner of a bank contract, the drivers' lines.
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>

namespace vlt::printing {

inline const QString kApplicationNoNumber = QStringLiteral("Введите номер полиса КАСКО!");
inline const QString kApplicationNotSaved = QStringLiteral("Перед печатью необходимо сохранить договор в БД!");
inline const QString kApplicationSamara = QStringLiteral("Печатная форма заявления КАСКО будет доступна позже!");
inline const QString kApplicationAccidentQuestion = QStringLiteral(
    "Внимание! Используется страхование от несчастного случая! Необходимо выдать Страхователю выписку из правил "
    "добровольного страхования от несчастных случаев\nОткрыть файл выписки?");
inline const QString kApplicationNoExtract =
    QStringLiteral("Не обнаружен файл выписки из правил добровольного страхования от несчастных случаев!");

// The refusal of the saved-contract check, or empty.
QString applicationRefusal(const QString& number, bool saved, bool beingChanged);

enum class ApplicationLayout { Spb, Other, None };
// FSpbKZ for St Petersburg and the subdivisions 3, 19 and 20; none for Samara; FRznKZ else.
ApplicationLayout applicationLayout(const QString& branch, int subdivision);

// A person of the print query (t1 policyholder, t2 beneficiary).
struct Party {
    int kind = 0; // TipKontragenta: 1 legal entity
    QString fio, inn, birth; // birth: DataR as shown
    QString passportSeries, passportNumber, issuedBy, issuedOn;
    QStringList address; // IndexR, NasPunktR, StreetR, DomR, KorpusR, KvartiraR
    QString phone;
    bool sameAddress = false; // CheckAdr
};

struct PartyLines {
    QString name, document, issued, address;
};
// The policyholder's lines, and the beneficiary's by the creditor bank.
PartyLines holderLines(const Party& p);
PartyLines beneficiaryLines(const Party& holder, const Party& beneficiary, bool bankChosen, bool benefBank,
                            const QString& bankWording);

// One row of the drivers grid (rows 1 to 5).
struct DriverRow {
    QString name, experience, experienceStart, licence, birth, klass;
};
// Five cells per line: the text, licence, class, date of birth, experience.
using DriverLine = std::array<QString, 5>;
DriverLine firstDriverLine(const DriverRow& r, const QDate& issued);
DriverLine otherDriverLine(const DriverRow& r);
// "name (стаж с start) - birth", or 51 hyphens.
QString admissionDriverLine(const DriverRow& r);

// The admission request's lines: holder, birth or INN, address and phone, owner.
struct AdmissionParties {
    QString holder, holderId, address, owner;
};
AdmissionParties admissionParties(const Party& holder, const Party& beneficiary, bool bankChosen);

QString dashes(int n);

} // namespace vlt::printing
