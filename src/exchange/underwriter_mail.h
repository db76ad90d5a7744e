#pragma once
// The message to the underwriter from the pre-insurance inspection page of the KASKO tab
// ("Загрузить фотоматериалы"): the agent's comment sent over SMTP with TLS to the feedback
// address of the page.
#include <QString>

namespace vlt::exchange {

inline const QString kMailNoAddress = QStringLiteral(
    "Загрузка отменена! Неверно указан адрес электронной почты для обратной связи!");
inline const QString kMailNoConnection = QStringLiteral(
    "ОШИБКА!!! Подключение к SMTP серверу не удалось\n"
    "Проверьте настройки программы, а так же не блокируется ли\n"
    "порт SMTP сервера антивирусом или файреволом(брандмауэром)");
inline const QString kMailSent = QStringLiteral("Файлы успешно загружены на сервер ВЛТ!");
inline const QString kMailNotSent = QStringLiteral("ОШИБКА!!! Сообщение не отправлено: ");

// address: the text of EditMail; comment: the text of Memo3.
void Button6Click(const QString& address, const QString& comment);

} // namespace vlt::exchange
