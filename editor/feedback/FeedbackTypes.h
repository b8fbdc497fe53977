#pragma once

// Registers the statistics types for the screens under one module: Provider,
// the library's standard sources, PropertySource, PropertyRatioSource,
// PropertyCountSource and UuidSource, version 1.0.
namespace FeedbackTypes {
void registerTypes(const char* uri);
}
