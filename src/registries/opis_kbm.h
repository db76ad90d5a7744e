#pragma once
// The OSAGO claims classes with their factors, shown beside the class of the counterparty
// card: a picture of the table, drawn from the classes of the database.
#include "app/window_base.h"

#include <QList>
#include <QPixmap>

class QLabel;
class QPushButton;

class TFOpisKbm : public TVltWindow {
    Q_OBJECT
public:
    struct Row {
        QString klass;
        double factor = 0;
    };

    explicit TFOpisKbm(QWidget* parent = nullptr);

    // Draws the table again and shows the window without blocking its opener, which may be
    // a modal window (the counterparty card): the window stays usable beside it.
    void showFrom(QWidget* opener);

    // The classes of OSAGOKbm in key order; the regulation's table when the database has none.
    static QList<Row> classes();
    static QPixmap picture(const QList<Row>& rows);

    QLabel* Image1 = nullptr;
    QPushButton* Button1 = nullptr;
};
