#pragma once

#include "NodeProfileRecords.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class NodeModel;
class NodePort;
class Profile;
class Project;
class SoftPatchModel;
class TarGZip;

// Writes a node profile as its archive of packed node records (ports,
// soft patches, global settings) and compares an archive with a reference.
class VrkNodeWriter : public QObject
{
    Q_OBJECT

public:
    explicit VrkNodeWriter(QObject* parent = nullptr);
    ~VrkNodeWriter() override;

    // Option texts in record-code order: a text's code is its position.
    static const QStringList dmxOutputTimeValues;
    static const QStringList dmxOutputTimeSecondsValues;
    static const QStringList verboseLevel;
    static const QStringList triggerMode;
    static const QStringList triggerProtocol;
    static const QStringList lockMode;
    static const QStringList mergeMode;
    static const QStringList customMergeMode;
    // Seconds for each entry of dmxOutputTimeSecondsValues.
    static const int output_time_choices[14];

    // The profile's archive in the project's profiles folder. A profile that
    // cannot be written loses its earlier archive, so it is not taken for
    // saved; false then.
    Q_INVOKABLE bool writeNodeProfile(Profile* profile, Project* project);
    // The profile's archive against the one of the same name under
    // RefProject/profiles in the project folder.
    Q_INVOKABLE bool checkNodeProfile(Profile* profile, Project* project);

    // The archive of `model` written whole to `path` (an earlier file stays
    // as it was when this fails); with `containingFolder`, nothing is
    // written for a path that leads out of it.
    bool writeArchive(const QString& path, const NodeModel* model, const QString& profileName,
                      const std::optional<QString>& containingFolder = std::nullopt);
    // The entries of the archive, into an open packer.
    bool writeEntries(TarGZip& packer, const NodeModel* model, const QString& profileName);
    // True when the two archives hold equal records.
    bool compareArchives(const QString& testPath, const QString& referencePath);

    bool gZipName(TarGZip& packer, const QString& profileName);
    bool gZipInitNode(TarGZip& packer, const NodeModel* model);
    bool gZipGlobalSet(TarGZip& packer, const NodeModel* model, const QString& profileName);
    void writeInitNode4(_InitNode4& record, const NodeModel* model, bool firstHalf);
    void writeDeviceSettings(_InitNode4& record, const NodeModel* model, bool firstHalf);
    void writePort(_InitNode4& record, const NodePort* port);
    void writeOutputPatchDefaults(_InitNode4& record, const NodePort* port);
    void writeInputPatchDefaults(_InitNode4& record, const NodePort* port);
    void writeOutputPatch(_InitNode4& record, const NodePort* port);
    void writeInputPatch(_InitNode4& record, const NodePort* port);
    void writeGlobalSet(_GlobInit& record, const NodeModel* model, const QString& profileName);
    static void convertInitNode4To2(_InitNode2& twoPort, const _InitNode4& fourPort);

    bool compareName(const QByteArray& left, const QByteArray& right);
    bool compareInitNode4(const _InitNode4* left, int leftLength, const _InitNode4* right, int rightLength);
    bool compareInitNode2(const _InitNode2* left, int leftLength, const _InitNode2* right, int rightLength);
    bool compareGlobInit(const _GlobInit* left, int leftLength, const _GlobInit* right, int rightLength);

    // Record versions for a firmware version (up to 4.2.0 the short forms).
    static quint32 nodeVersion(const NodeModel* model);
    static quint32 globalVersion(const NodeModel* model);

private:
    void takeUniverse(int universe);
    void writeOutputMode(_InitNode4& record, int slot, const NodePort* port);
    void writePatchRows(_InitNode4& record, int slot, const SoftPatchModel* patch);

    quint8 m_lowestUniverse = 255;
    // The node records being filled, kept between archives: a writer fills
    // many, and they are too large for the stack.
    std::unique_ptr<_InitNode4> m_first;
    std::unique_ptr<_InitNode4> m_second;
    std::unique_ptr<_InitNode2> m_twoPort;
};
