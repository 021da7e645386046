/*
 * Supplies the estimate and the current metrics pointer, which is not owned: whoever installs
 * metrics must keep them alive until they are replaced or reset with null.
 */
#include "engine/ui/TextMetrics.h"

#include "engine/ui/LineBreaker.h"

namespace {
class EstimatedMetrics : public TextMetrics {
 public:
  float Advance(const std::string&, int size, char32_t c) override {
    return LineBreaker::IsWide(c) ? float(size) : size * 0.5f;
  }
  float LineHeight(const std::string&, int size) override { return size * 1.2f; }
};
EstimatedMetrics g_estimate;
TextMetrics* g_current = &g_estimate;
}  // namespace

TextMetrics& TextMetrics::Current() { return *g_current; }
void TextMetrics::SetCurrent(TextMetrics* metrics) { g_current = metrics ? metrics : &g_estimate; }
