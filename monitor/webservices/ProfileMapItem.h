#pragma once

#include <QList>
#include <QPair>
#include <QString>

class QDomDocument;
class QDomElement;
class QDomNode;

// What a profile map records for one node address: profile number, login,
// URL, network recall, wait time and free (param, value) pairs. The
// password stays in memory and in the credential store, never in a file.
class ProfileMapItem
{
public:
    // Params an item keeps from a project file; more are left out.
    static constexpr int MaxParams = 256;

    using Param = QPair<QString, QString>;

    explicit ProfileMapItem(const QString &ip);

    QString ip() const { return m_ip; }
    quint16 profileId() const { return m_profileId; }
    void setProfileId(quint16 id) { m_profileId = id; }
    QString user() const { return m_user; }
    void setUser(const QString &user) { m_user = user; }
    QString passwd() const { return m_passwd; }
    void setPasswd(const QString &passwd) { m_passwd = passwd; }
    bool networkRecall() const { return m_networkRecall; }
    void setNetworkRecall(bool on) { m_networkRecall = on; }
    QString url() const { return m_url; }
    void setUrl(const QString &url) { m_url = url; }
    quint16 waitSecs() const { return m_waitSecs; }
    void setWaitSecs(quint16 secs) { m_waitSecs = secs; }
    const QList<Param> &params() const { return m_params; }
    // Appends the pair unless an equal one is there; false when it was, or
    // when the item holds MaxParams pairs already.
    bool addParam(const QString &param, const QString &value);

    // The ProfileMapItem element of this item, without any password.
    QDomElement storeProfileMapItem(QDomDocument &doc) const;
    // Reads every field but ip from a ProfileMapItem element; returns how
    // many params it left out past MaxParams.
    int loadProfileMapItem(const QDomNode &node);

private:
    QString m_ip;
    quint16 m_profileId = 0;
    QString m_user;
    QString m_passwd;
    bool m_networkRecall = false;
    QString m_url;
    quint16 m_waitSecs = 0;
    QList<Param> m_params;
};
