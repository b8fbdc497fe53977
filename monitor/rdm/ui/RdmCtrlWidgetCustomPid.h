#pragma once

#include "RdmCtrlWidget.h"

#include <QByteArray>
#include <QList>

class QGridLayout;
class QLabel;
class QVBoxLayout;
class RdmParamDesc;
class RdmValueLineEdit;

// A manufacturer parameter laid out from its description: one typed field
// per value, converted to and from the parameter data bytes.
class RdmCtrlWidgetCustomPid : public RdmCtrlWidget
{
    Q_OBJECT
public:
    // (pid, data, pdl, device, sub-device, priority)
    using CustomOperation = void (RdmControl::*)(quint16, QByteArray &, quint16, RdmDevice *, quint16, bool);

    RdmCtrlWidgetCustomPid(RdmControl *control, RdmParamDesc *description, QWidget *parent = nullptr);

    void attachGet(CustomOperation operation) { m_get = operation; }
    void attachSet(CustomOperation operation) { m_set = operation; }
    void setTitle(const QString &title) override;

    const QList<RdmValueLineEdit *> &fields() const { return m_fields; }
    // The label standing in for the fields, null when there are fields.
    QLabel *problemLabel() const { return m_problem; }
    QPushButton *clearButton() const { return m_clearButton; }
    quint8 expectedReplyLength() const { return m_expectedLength; }
    QString title() const;

public slots:
    void getClicked() override;
    void setClicked() override;
    void rdmDeviceUpdated(RdmSubDevice *sub) override;
    void clearClicked();

protected:
    void retranslateUi() override;

private:
    QByteArray buildRequestData();

    RdmParamDesc *m_description;
    QList<RdmValueLineEdit *> m_fields;
    QGridLayout *m_grid;
    QVBoxLayout *m_outer;
    QByteArray m_requestData;
    CustomOperation m_get = nullptr;
    CustomOperation m_set = nullptr;
    QPushButton *m_clearButton;
    QLabel *m_problem = nullptr;
    bool m_unsupported = false;
    quint8 m_maxPdl;
    quint8 m_expectedLength;
};
