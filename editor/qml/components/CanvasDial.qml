import QtQuick 2.12

// A ring of nbOfSteps segments; the segment at index (0 at the top) and a
// centre disc are drawn in highlightcolor. Click, drag or wheel to choose.
Canvas {
    id: dial
    property int nbOfSteps: 20
    property int index: 0
    property real thickness: 20
    property color dialColor: "#4C4C4C"
    property color highlightcolor: "red"
    property real innerRadiusRatio: 0.6
    readonly property real startOffset: Math.PI / 2
    readonly property real outerRadius: Math.min(width, height) / 2
    readonly property real innerRadius: outerRadius - thickness

    function wrapped(i) {
        if (nbOfSteps <= 0)
            return 0
        return ((i % nbOfSteps) + nbOfSteps) % nbOfSteps
    }
    // The segment under a point: the nearest segment centre, so a click
    // anywhere inside a drawn segment selects that segment.
    function indexAt(x, y) {
        var angle = Math.atan2(y - height / 2, x - width / 2)
        return wrapped(Math.floor(nbOfSteps * (angle + startOffset + 2 * Math.PI) / (2 * Math.PI) + 0.5))
    }

    onIndexChanged: {
        var w = wrapped(index)
        if (w !== index)
            index = w
        requestPaint()
    }
    onNbOfStepsChanged: { index = wrapped(index); requestPaint() }
    onThicknessChanged: requestPaint()
    onDialColorChanged: requestPaint()
    onHighlightcolorChanged: requestPaint()
    onInnerRadiusRatioChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        var ctx = getContext("2d")
        ctx.reset()
        if (nbOfSteps <= 0 || innerRadius <= 0)
            return
        var cx = width / 2
        var cy = height / 2
        var step = 2 * Math.PI / nbOfSteps
        var middle = (outerRadius + innerRadius) / 2
        ctx.lineWidth = thickness
        ctx.strokeStyle = dialColor
        ctx.beginPath()
        ctx.arc(cx, cy, middle, 0, 2 * Math.PI, false)
        ctx.stroke()
        var centre = step * index - startOffset
        ctx.strokeStyle = highlightcolor
        ctx.beginPath()
        ctx.arc(cx, cy, middle, centre - step / 2, centre + step / 2, false)
        ctx.stroke()
        ctx.fillStyle = highlightcolor
        ctx.beginPath()
        ctx.arc(cx, cy, innerRadius * innerRadiusRatio, 0, 2 * Math.PI, false)
        ctx.fill()
    }

    MouseArea {
        anchors.fill: parent
        onPressed: dial.index = dial.indexAt(mouse.x, mouse.y)
        onPositionChanged: if (pressed) dial.index = dial.indexAt(mouse.x, mouse.y)
        onWheel: dial.index = dial.wrapped(dial.index + (wheel.angleDelta.y > 0 ? 1 : -1))
    }
}
