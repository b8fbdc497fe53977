#pragma once

#include "Rdm.h"

#include <QByteArray>
#include <QWidget>

class QLabel;
class QLineEdit;
class RdmValueValidator;

// One typed field of a manufacturer parameter: a checked line edit that
// encodes its text into parameter bytes and shows a slice of a reply.
class RdmValueLineEdit : public QWidget
{
    Q_OBJECT
public:
    // length: the value width in bytes, or the parameter length for text.
    // index 0 shows no label; others show their number.
    RdmValueLineEdit(Rdm::rdm_data_type type, quint16 length, int min, int max, quint16 index,
                     QWidget *parent = nullptr);

    void SetTooltipToType();
    // Null empties the field; missing bytes count as zero.
    void updateValue(QByteArray *data);
    // Freshly encoded from the text; valid until the next call.
    QByteArray *getValue();

    QLineEdit *lineEdit() const { return m_lineEdit; }
    QLabel *label() const { return m_label; }
    RdmValueValidator *validator() const { return m_validator; }

    // Bytes a number of the type takes (1, 2 or 4); 0 for text and for
    // types without values.
    static quint8 valueWidth(Rdm::rdm_data_type type);

protected:
    void changeEvent(QEvent *event) override;

private:
    QLabel *m_label;
    QLineEdit *m_lineEdit;
    RdmValueValidator *m_validator;
    Rdm::rdm_data_type m_type;
    quint16 m_length;
    QByteArray m_value;
};
