import KUserFeedback 1.0

StandardSource { kind: "QPAInfo" }
