#include "platform/widgets/access_code_panel.h"

#include "platform/widgets/form_builder.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vlt::widgets {

AccessCodePanel::AccessCodePanel(const QString& title, const QString& wrongCode, const char* cancelName, int width,
                                 QWidget* window)
    : QGroupBox(title, window)
{
    setObjectName(QStringLiteral("PanelPass"));
    setAutoFillBackground(true);
    auto* pv = new QGridLayout(this);
    EditPass = named(new QLineEdit(this), "EditPass");
    EditPass->setEchoMode(QLineEdit::Password);
    EditPass->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    QLabel* prompt = caption(QStringLiteral("Введите пароль:"), this, "LabelPass", EditPass);
    LabelWrongPass = caption(wrongCode, this, "LabelWrongPass");
    LabelWrongPass->setStyleSheet(QStringLiteral("color: red;"));
    LabelWrongPass->hide();
    ButPass = button("ButPass", QStringLiteral("ОК"), this);
    cancel = button(cancelName, QStringLiteral("Отмена"), this);
    for (QPushButton* b : {ButPass, cancel})
        b->setAutoDefault(false);
    pv->addWidget(prompt, 0, 0);
    pv->addWidget(EditPass, 0, 1);
    pv->addWidget(LabelWrongPass, 1, 0, 1, 2);
    auto* pb = new QHBoxLayout;
    pb->addStretch(1);
    pb->addWidget(ButPass);
    pb->addWidget(cancel);
    pv->addLayout(pb, 2, 0, 1, 2);
    // Room for the wrong-code line while it is hidden, so the panel never jumps.
    setFixedSize(width, sizeHint().height() + LabelWrongPass->sizeHint().height());
    hide();
}

void AccessCodePanel::centre()
{
    if (QWidget* w = parentWidget())
        move((w->width() - this->width()) / 2, (w->height() - height()) / 2);
}

void AccessCodePanel::open()
{
    centre();
    show();
    raise();
    EditPass->setFocus();
}

void AccessCodePanel::dismiss()
{
    LabelWrongPass->hide();
    EditPass->clear();
    hide();
}

} // namespace vlt::widgets
