/*
 * Offers the timing descriptions of a device model as a drop-down list in a cell. The editor and
 * the model exchange a list position through the edit role, not the timing number itself:
 * RdmEndpointTreeModel gives timing 3 as position 2 and stores position 2 as timing 3.
 */
#include "RdmEndpointTimingDelegate.h"

#include "GlobalVar.h"
#include "RdmContainer.h"
#include "RdmDevice.h"

#include <QComboBox>

RdmEndpointTimingDelegate::RdmEndpointTimingDelegate(RdmDevice *device, RdmSubDevice *subDevice, QObject *parent)
    : QItemDelegate(parent), m_device(device), m_subDevice(subDevice)
{
}

QWidget *RdmEndpointTimingDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                                 const QModelIndex &index) const
{
    auto *combo = new QComboBox(parent);
    // An empty list is returned rather than null; its current index is -1, so setModelData()
    // writes nothing.
    if (!index.isValid() || !m_device || !m_subDevice)
        return combo;
    const QMap<unsigned char, QString> *descriptions =
        GlobalVar::instance()->rdmContainer()->getDevEndpointTimingDescriptions(
            m_device->getUniqueModelId(), m_device->getSubDeviceId(m_subDevice));
    // Without descriptions the list stays empty and closing it writes nothing.
    if (descriptions) {
        // The map iterates in ascending order of timing number, which fixes the list positions.
        for (const QString &text : *descriptions)
            combo->addItem(text);
    }
    return combo;
}

void RdmEndpointTimingDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    // An empty list has no position to select.
    if (!combo || combo->count() == 0)
        return;
    combo->setCurrentIndex(index.data(Qt::EditRole).toInt());
}

void RdmEndpointTimingDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                             const QModelIndex &index) const
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (!combo || combo->currentIndex() < 0)
        return;
    model->setData(index, combo->currentIndex(), Qt::EditRole);
}

void RdmEndpointTimingDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                     const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}
