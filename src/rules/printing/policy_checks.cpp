#include "rules/printing/policy_checks.h"

namespace vlt::printing {

bool tabHasPolicy(int tab)
{
    return tab == 0 || (tab >= 2 && tab <= 6);
}

QString policyRefusal(const PolicyTabState& s)
{
    static const char* const numbers[] = {"КАСКО", "", "ДАГО", "ВЗР", "НС", "АВИА", "РЖД"};
    if (!tabHasPolicy(s.tab))
        return {};
    if (!s.partyShown)
        return s.tab == 0 ? QStringLiteral("Не заполнены поля на закладке Данные КАСКО!")
                          : QStringLiteral("Не заполнены данные Страхователя!");
    const bool noNumber = s.number.isEmpty() || (s.tab == 3 && s.number == QLatin1String("000"));
    if (noNumber)
        return QStringLiteral("Введите номер полиса %1!").arg(QString::fromUtf8(numbers[s.tab]));
    if (!s.rowExists || s.rowNumber != s.number || s.changing)
        return QStringLiteral("Перед печатью необходимо сохранить договор в БД!");
    return {};
}

bool versionRefuses(const QDateTime& dateRnw, const QDateTime& created)
{
    if (!dateRnw.isValid())
        return false;
    return !created.isValid() || dateRnw > created;
}

QString versionRefusalMessage()
{
    return QStringLiteral("Сумма страховой премии может быть неактуальной, т.к. договор сохранен в БД ранее даты "
                          "обновления ПО! Для печати полиса нажмите на кнопку \"Изменить\" и произведите пересчет "
                          "страховой премии.");
}

KaskoPolicyForm kaskoPolicyForm(const QString& mfil, int filial)
{
    if (mfil == QLatin1String("Spb") || filial == 3 || filial == 19 || filial == 20)
        return KaskoPolicyForm::FSpbKP;
    return mfil == QLatin1String("Sam") ? KaskoPolicyForm::NotYet : KaskoPolicyForm::FRznKP;
}

QString kaskoNotYetMessage()
{
    return QStringLiteral("Печатная форма полиса КАСКО будет доступна позже!");
}

} // namespace vlt::printing
