#include "platform/widgets/radio_group.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace vlt::widgets {

RadioGroup::RadioGroup(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this))
{
    group_->setExclusive(true);
    new QGridLayout(this);
    connect(group_, &QButtonGroup::idClicked, this, [this](int id) { setItemIndex(id); });
}

void RadioGroup::setItems(const QStringList& items)
{
    items_ = items;
    index_ = -1;
    rebuild();
}

void RadioGroup::setColumns(int columns)
{
    columns_ = qMax(1, columns);
    rebuild();
}

void RadioGroup::rebuild()
{
    for (QRadioButton* b : buttons_) {
        group_->removeButton(b);
        delete b;
    }
    buttons_.clear();
    auto* grid = static_cast<QGridLayout*>(layout());
    const int rows = (int(items_.size()) + columns_ - 1) / columns_;
    for (int i = 0; i < items_.size(); ++i) {
        auto* b = new QRadioButton(items_[i], this);
        b->setObjectName(objectName() + QStringLiteral("_%1").arg(i));
        group_->addButton(b, i);
        grid->addWidget(b, rows ? i % rows : i, rows ? i / rows : 0);
        buttons_.append(b);
    }
    if (index_ >= 0 && index_ < buttons_.size())
        buttons_[index_]->setChecked(true);
}

void RadioGroup::setItemIndex(int index)
{
    if (index < -1 || index >= buttons_.size())
        index = -1;
    if (index == index_) {
        if (index >= 0)
            buttons_[index]->setChecked(true);
        return;
    }
    index_ = index;
    if (index < 0) {
        group_->setExclusive(false);
        for (QRadioButton* b : buttons_)
            b->setChecked(false);
        group_->setExclusive(true);
    } else {
        buttons_[index]->setChecked(true);
    }
    emit itemIndexChanged(index_);
}

QRadioButton* RadioGroup::button(int index) const
{
    return index >= 0 && index < buttons_.size() ? buttons_[index] : nullptr;
}

QString RadioGroup::text() const { return index_ >= 0 ? items_.value(index_) : QString(); }

} // namespace vlt::widgets
