/*
 * Builds an input field for one typed parameter value and converts between its text and bytes,
 * most significant byte first. The constructor picks the validator's mode, width and limits from
 * the data type, and the same type then steers both conversions. updateValue turns reply bytes
 * into text, while getValue parses the text and rebuilds m_value, handing out a pointer to that
 * member. valueWidth ties the two sides together, since it sets the digits the validator admits
 * and the bytes getValue emits.
 */
#include "RdmValueLineEdit.h"

#include "RdmValueValidator.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <limits>

RdmValueLineEdit::RdmValueLineEdit(Rdm::rdm_data_type type, quint16 length, int min, int max, quint16 index,
                                   QWidget *parent)
    : QWidget(parent)
    , m_label(new QLabel(this))
    , m_lineEdit(new QLineEdit(this))
    , m_validator(new RdmValueValidator(this))
    , m_type(type)
    , m_length(length)
{
    setObjectName(QStringLiteral("RdmValueLineEdit"));
    resize(299, 21);
    setWindowTitle(tr("Form"));
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setStyleSheet(QStringLiteral("color: rgb(126, 126, 126);"));
    layout->addWidget(m_label);
    m_lineEdit->setObjectName(QStringLiteral("lineEdit"));
    layout->addWidget(m_lineEdit);

    // Unsigned 32-bit limits arrive as int; read them back as unsigned.
    const bool unsignedDword = type == Rdm::ds_unsigned_dword;
    // A maximum of -1 becomes 4294967295 for an unsigned dword; for other types it stays -1.
    const qint64 low = unsignedDword ? qint64(quint32(min)) : qint64(min);
    const qint64 high = unsignedDword ? qint64(quint32(max)) : qint64(max);
    m_validator->configure(type == Rdm::ds_ascii ? RdmValueValidator::Mode::Text : RdmValueValidator::Mode::Number,
                           length, valueWidth(type), low, high);
    m_lineEdit->setValidator(m_validator);

    if (index == 0)
        m_label->hide();
    else
        m_label->setText(QString::number(index));
    SetTooltipToType();
}

quint8 RdmValueLineEdit::valueWidth(Rdm::rdm_data_type type)
{
    switch (type) {
    case Rdm::ds_bit_field:
    case Rdm::ds_unsigned_byte:
    case Rdm::ds_signed_byte:
        return 1;
    case Rdm::ds_unsigned_word:
    case Rdm::ds_signed_word:
        return 2;
    case Rdm::ds_unsigned_dword:
    case Rdm::ds_signed_dword:
        return 4;
    default:
        return 0;
    }
}

void RdmValueLineEdit::SetTooltipToType()
{
    // The last branch relies on the enum keeping the numeric types in one run from
    // ds_unsigned_byte to ds_signed_dword. A type that fits no branch leaves the tooltip as it is.
    if (m_type == Rdm::ds_bit_field)
        m_lineEdit->setToolTip(tr("0 or 1"));
    else if (m_type == Rdm::ds_ascii)
        m_lineEdit->setToolTip(tr("ASCI or Utf8 text"));
    else if (m_type >= Rdm::ds_unsigned_byte && m_type <= Rdm::ds_signed_dword)
        m_lineEdit->setToolTip(tr("Decimal / 0x for HEX / 0b for BINARY"));
}

void RdmValueLineEdit::changeEvent(QEvent *event)
{
    // Text set through tr() stays in the old language until it is set again.
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("Form"));
        SetTooltipToType();
    }
    QWidget::changeEvent(event);
}

void RdmValueLineEdit::updateValue(QByteArray *data)
{
    if (!data) {
        m_lineEdit->clear();
        return;
    }
    // Reads past the end give zero, so a one-byte reply of 0x01 shown as an unsigned word gives
    // 256.
    auto byte = [data](int i) { return i < data->size() ? quint8(data->at(i)) : quint8(0); };
    QString text;
    switch (m_type) {
    case Rdm::ds_bit_field:
    case Rdm::ds_signed_byte:
        text = QString::number(qint8(byte(0)));
        break;
    case Rdm::ds_unsigned_byte:
        text = QString::number(byte(0));
        break;
    case Rdm::ds_unsigned_word:
        text = QString::number(quint16(byte(0) << 8 | byte(1)));
        break;
    case Rdm::ds_signed_word:
        // The cast to qint16 brings the sign back: bytes FF FE make 0xFFFE, shown as -2.
        text = QString::number(qint16(quint16(byte(0) << 8 | byte(1))));
        break;
    case Rdm::ds_unsigned_dword:
    case Rdm::ds_signed_dword: {
        // The high byte is widened first, because 0x80 or more shifted by 24 would run into the
        // sign bit of int.
        const quint32 v = quint32(byte(0)) << 24 | quint32(byte(1)) << 16 | quint32(byte(2)) << 8 | byte(3);
        text = m_type == Rdm::ds_unsigned_dword ? QString::number(v) : QString::number(qint32(v));
        break;
    }
    case Rdm::ds_ascii: {
        const int end = data->indexOf('\0');
        text = QString::fromLatin1(end < 0 ? *data : data->left(end));
        break;
    }
    default:
        break;
    }
    m_lineEdit->setText(text);
}

QByteArray *RdmValueLineEdit::getValue()
{
    const QString text = m_lineEdit->text();
    m_value.clear();
    if (m_type == Rdm::ds_ascii) {
        m_value = text.toUtf8();
        return &m_value;
    }
    const quint8 width = valueWidth(m_type);
    if (width == 0)
        return &m_value;
    bool ok = false;
    qint64 value = 0;
    const QString prefix = text.left(2).toLower();
    if (prefix == QLatin1String("0x"))
        value = qint64(text.midRef(2).toULongLong(&ok, 16));
    else if (prefix == QLatin1String("0b"))
        value = qint64(text.midRef(2).toULongLong(&ok, 2));
    else {
        value = text.toLongLong(&ok, 10);
        // The range spans both dword kinds, so 4294967295 passes, while 4294967296 fails and is
        // encoded as zero.
        ok = ok && value >= std::numeric_limits<qint32>::min() && value <= std::numeric_limits<quint32>::max();
    }
    // Empty or unreadable text, such as a lone minus, still yields width bytes, all zero.
    if (!ok)
        value = 0;
    // Two's complement, most significant byte first.
    const quint32 bits = quint32(value);
    // With width 2, -2 is 0xFFFFFFFE and gives FF, then FE. Bits above the width are dropped.
    for (int i = width - 1; i >= 0; --i)
        m_value.append(char(bits >> (8 * i)));
    return &m_value;
}
