#include <map>
#include <mutex>

#include "sim/instrument.h"

namespace sim {
namespace {

struct Table {
    std::mutex mutex;
    std::map<int, std::shared_ptr<Instrument>> instruments;
    std::string model = "F6100";
};

Table& TheBench() {
    static Table table;
    return table;
}

}  // namespace

std::shared_ptr<Instrument> BenchShared(int address) {
    Table& t = TheBench();
    std::lock_guard lock(t.mutex);
    auto& slot = t.instruments[address];
    if (!slot) slot = Instrument::Create(t.model);
    return slot;
}

Instrument& Bench(int address) {
    return *BenchShared(address);
}

Instrument& PlaceOnBench(int address, const std::string& model) {
    if (auto fresh = Instrument::Create(model)) {
        Table& t = TheBench();
        std::lock_guard lock(t.mutex);
        t.instruments[address] = fresh;
        return *fresh;
    }
    return Bench(address);
}

void SetBenchModel(const std::string& model) {
    if (!Instrument::Create(model)) return;
    Table& t = TheBench();
    std::lock_guard lock(t.mutex);
    t.model = model;
}

void ResetBench() {
    Table& t = TheBench();
    std::lock_guard lock(t.mutex);
    t.instruments.clear();
    t.model = "F6100";
}

}  // namespace sim
