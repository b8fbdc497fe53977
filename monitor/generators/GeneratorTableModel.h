#pragma once

#include "Ravelin.h"

#include <QAbstractTableModel>
#include <QModelIndexList>
#include <QStringList>

class GeneratorControls;
class GeneratorData;

// The generator table of the dock: one row per generator of the project's
// set, edited in place. Every setter it calls reaches a generator the worker
// thread reads; the generator guards itself.
class GeneratorTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { State, Name, Protocol, Priority, Start, Stop, Function, Fps, Sync, ColumnCount };

    explicit GeneratorTableModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Removes the generators of the rows that the indexes of column 0 name,
    // the largest row first.
    void removeGenerator(const QModelIndexList &indexes);
    // Shows the control panel of the one selected Control generator.
    void openControlPanel(const QModelIndexList &indexes);
    // Moves Start and Stop into the protocol's universes, cell by cell.
    void checkRange(GeneratorControls *generator, Ravelin::protocol_type protocol, int row);
    bool generatorFunctionIsControl(const QModelIndex &index) const;

    GeneratorData *generatorData() const { return m_data; }

public slots:
    void addGenerator();
    void generatorAboutToBeAdded(int row);
    void generatorAdded(int row);
    void generatorDataAboutToBeCleared();
    void generatorDataCleared();

private:
    static QList<int> rowsOf(const QModelIndexList &indexes);
    void emitChanged(int row, int first, int last);

    GeneratorData *m_data;
    QStringList m_labels;
};
