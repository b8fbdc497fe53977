/*
 * Builds a form from a parameter description and moves bytes between its fields and the
 * controller. The constructor derives the number of fields from the data type and the maximum data
 * length, or puts a label in their place. Both Get and Set join the bytes of the fields into one
 * request and send it to every listed device. Each also settles m_expectedLength, which
 * rdmDeviceUpdated later uses to decide how many fields a reply fills. The operations have to be
 * attached first, otherwise a click does nothing.
 */
#include "RdmCtrlWidgetCustomPid.h"

#include "GlobalVar.h"
#include "RdmContainer.h"
#include "RdmControl.h"
#include "RdmDevice.h"
#include "RdmParamDesc.h"
#include "RdmValueLineEdit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

// m_expectedLength copies m_maxPdl, which works because the header declares m_maxPdl before it;
// members are initialised in declaration order.
RdmCtrlWidgetCustomPid::RdmCtrlWidgetCustomPid(RdmControl *control, RdmParamDesc *description, QWidget *parent)
    : RdmCtrlWidget(control, parent)
    , m_description(description)
    , m_grid(new QGridLayout)
    , m_outer(new QVBoxLayout(this))
    , m_maxPdl(description->getMaxPdl())
    , m_expectedLength(m_maxPdl)
{
    m_outer->setSpacing(0);
    m_grid->setSpacing(0);
    m_groupBox = new QGroupBox(this);
    m_groupBox->setObjectName(QStringLiteral("groupBox"));

    setTitle(title());

    auto *get = new QPushButton(m_groupBox);
    get->setObjectName(QStringLiteral("getButton"));
    auto *set = new QPushButton(m_groupBox);
    set->setObjectName(QStringLiteral("setButton"));
    m_clearButton = new QPushButton(m_groupBox);
    m_clearButton->setObjectName(QStringLiteral("clearButton"));
    takeButtons(get, set);
    // Bit 0 allows Get and bit 1 allows Set, so a value of 3 enables both. takeButtons has to come
    // first, since canDoGet and canDoSet return early without a button.
    const int cmdClass = description->getCmdClass();
    canDoGet(cmdClass & 0x01);
    canDoSet(cmdClass & 0x02);
    connect(m_clearButton, &QPushButton::clicked, this, &RdmCtrlWidgetCustomPid::clearClicked);
    m_grid->addWidget(get, 0, 1);
    m_grid->addWidget(set, 0, 2);
    m_grid->addWidget(m_clearButton, 0, 3);

    const Rdm::rdm_data_type type = description->getDataType();
    const quint8 width = RdmValueLineEdit::valueWidth(type);
    // -1 means the type has no field editor, -2 that the length is no whole number of values. With
    // a width of 2, a length of 6 gives three fields, while 5 gives -2.
    int count = -1;
    switch (type) {
    case Rdm::ds_bit_field:
    case Rdm::ds_ascii:
        count = 1;
        break;
    case Rdm::ds_unsigned_byte:
    case Rdm::ds_signed_byte:
    case Rdm::ds_unsigned_word:
    case Rdm::ds_signed_word:
    case Rdm::ds_unsigned_dword:
    case Rdm::ds_signed_dword:
        count = m_maxPdl % width == 0 ? m_maxPdl / width : -2;
        break;
    default:
        break;
    }
    if (count == -1) {
        m_unsupported = true;
        m_problem = new QLabel(m_groupBox);
        m_grid->addWidget(m_problem, 0, 0);
        // Comes after canDoGet and canDoSet, which may have enabled the buttons; a disabled button
        // emits no clicks even though its link remains.
        get->setEnabled(false);
        set->setEnabled(false);
    } else if (count == -2) {
        m_problem = new QLabel(m_groupBox);
        m_problem->setTextFormat(Qt::RichText);
        m_grid->addWidget(m_problem, 0, 0);
    } else {
        // Text is a single field that spans the whole data, whereas the other types get one
        // value's width per field.
        const quint16 length = type == Rdm::ds_ascii ? m_maxPdl : width;
        for (int i = 0; i < count; ++i) {
            auto *field = new RdmValueLineEdit(type, length, description->getMin(), description->getMax(), quint16(i),
                                               m_groupBox);
            m_grid->addWidget(field, i, 0);
            m_fields.append(field);
        }
    }
    m_groupBox->setLayout(m_grid);
    m_outer->addWidget(m_groupBox);
    m_outer->addStretch();
    // Runs last because it writes to the Clear button and the problem label, which have to exist
    // by then.
    retranslateUi();
}

QString RdmCtrlWidgetCustomPid::title() const
{
    RdmContainer *vocabulary = GlobalVar::instance()->rdmContainer();
    QString text = m_description->getDescription() + QStringLiteral(" (");
    if (m_description->getPrefix() != Rdm::prefix_none)
        text += vocabulary->getSensorUnitPrefix(m_description->getPrefix()) + QLatin1Char(' ');
    return text + vocabulary->getSensorUnit(m_description->getUnit()) + QLatin1Char(')');
}

void RdmCtrlWidgetCustomPid::retranslateUi()
{
    RdmCtrlWidget::retranslateUi();
    m_clearButton->setText(tr("Clear"));
    if (m_problem && m_unsupported)
        m_problem->setText(tr("Unsupported custom PID"));
    else if (m_problem)
        m_problem->setText(tr("<b>Incorrect PDL=%1 </b>").arg(m_maxPdl));
}

void RdmCtrlWidgetCustomPid::setTitle(const QString &title)
{
    showTitle(title);
}

QByteArray RdmCtrlWidgetCustomPid::buildRequestData()
{
    // Bytes follow the field order, so field 0 supplies the start of the data. The result also
    // stays in m_requestData, where the click handlers look up length bytes.
    m_requestData.clear();
    for (RdmValueLineEdit *field : qAsConst(m_fields))
        m_requestData.append(*field->getValue());
    return m_requestData;
}

void RdmCtrlWidgetCustomPid::getClicked()
{
    if (!m_get)
        return;
    buildRequestData();
    const quint16 pid = m_description->getPid();
    for (RdmDevice *device : qAsConst(m_devices)) {
        // The operation takes the data by non-const reference, so each device gets its own copy
        // and a change made for one can't reach the next.
        QByteArray data = m_requestData;
        std::invoke(m_get, m_control, pid, data, m_description->getGetPdl(), device, m_subDevice, true);
    }
    // The position counts from 1, and 0 means the reply length doesn't depend on the request. With
    // position 1 and a first request byte of 4, a reply of 4 bytes is expected; if the request is
    // too short to hold that byte, the maximum applies.
    const quint8 at = m_description->getVarGetPdlId();
    if (at != 0)
        m_expectedLength = m_requestData.size() < at ? m_maxPdl : quint8(m_requestData.at(at - 1));
}

void RdmCtrlWidgetCustomPid::setClicked()
{
    if (!m_set)
        return;
    buildRequestData();
    quint16 pdl = m_description->getSetPdl();
    const quint8 at = m_description->getVarSetPdlId();
    m_expectedLength = m_maxPdl;
    if (at != 0) {
        // The length byte lies past the data: there is no length to send.
        if (m_requestData.size() < at)
            return;
        // The length covers the bytes up to and including the length byte plus the count it holds:
        // position 1 with a value of 5 gives 6.
        pdl = quint8(at + quint8(m_requestData.at(at - 1)));
    }
    const quint16 pid = m_description->getPid();
    for (RdmDevice *device : qAsConst(m_devices)) {
        QByteArray data = m_requestData;
        std::invoke(m_set, m_control, pid, data, pdl, device, m_subDevice, true);
    }
}

void RdmCtrlWidgetCustomPid::rdmDeviceUpdated(RdmSubDevice *sub)
{
    if (!sub)
        return;
    // Clearing first leaves fields beyond the expected length empty instead of showing values from
    // an earlier reply.
    clearClicked();
    QByteArray *stored = sub->getRdmCustomPidData(m_description->getPid());
    if (!stored || m_fields.isEmpty())
        return;
    // Bytes per field. With a maximum of 6 and three fields this is 2; an expected length of 4
    // ends the loop after the second field, and the third stays cleared.
    const int k = m_maxPdl / m_fields.size();
    for (int i = 0; i < m_fields.size(); ++i) {
        QByteArray slice = stored->mid(i * k, k);
        // Text shows what the reply holds; numbers read missing bytes as 0.
        if (m_description->getDataType() != Rdm::ds_ascii)
            slice = slice.leftJustified(k, '\0', true);
        m_fields.at(i)->updateValue(&slice);
        if ((i + 1) * k >= m_expectedLength)
            break;
    }
}

void RdmCtrlWidgetCustomPid::clearClicked()
{
    for (RdmValueLineEdit *field : qAsConst(m_fields))
        field->updateValue(nullptr);
}
