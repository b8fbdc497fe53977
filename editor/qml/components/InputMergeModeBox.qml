import QtQuick 2.12
import Project 1.0

// The input merge mode of a reroute port's soft patch.
CenteredComboBox {
    id: box
    property var patchModel: null
    width: 200
    model: NodeHelper.inputMergeModeModel
    textRole: "name"
    selectedIndex: patchModel && NodeHelper.inputMergeModeModel.get(patchModel.inputMergeMode)
                  ? NodeHelper.inputMergeModeModel.indexOf(NodeHelper.inputMergeModeModel.get(patchModel.inputMergeMode)) : 0
    onActivated: if (patchModel) patchModel.set_inputMergeMode(NodeHelper.inputMergeModeModel.get(index).uid)
}
