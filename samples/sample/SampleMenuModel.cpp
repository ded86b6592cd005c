/*
 * Polls three models and two tables each frame and rewrites the labels from them. A model that is
 * not there yet is asked for again on the next frame, and its label is left alone until then.
 */
#include "samples/sample/SampleMenuModel.h"

#include <fmt/format.h>

#include "engine/reflect/TypeRegistry.h"
#include "samples/sample/SampleFoodListModel.h"
#include "samples/sample/SampleItemListModel.h"

namespace QXPackage::Sample {

ENGINE_REFLECT(SampleMenuModel) {}

namespace {

std::string Counters(int a, int b) {
    return fmt::format("a = {0}", a) + fmt::format("\nb = {0}", b);
}

// A table whose list is null gives an empty text, and null rows are skipped. Each row shown ends
// with a line break.
template <class Row, class Name>
std::string Rows(Name name) {
    std::string out;
    if (Row::list)
        for (const auto& row : *Row::list)
            if (row) out += fmt::format("{0} = {1}\n", row->id, name(*row));
    return out;
}

}  // namespace

void SampleMenuModel::Update() {
    if (!appModel) appModel = SampleAppModel::Instance();
    if (!gameModel) gameModel = SampleGameDataStable::Instance();
    if (!dataModel) dataModel = SampleDataOnScene::Instance();
    if (appText && appModel) appText->text = Counters(appModel->a, appModel->b);
    if (gameText && gameModel) gameText->text = Counters(gameModel->a, gameModel->b);
    if (dataText && dataModel) dataText->text = Counters(dataModel->a, dataModel->b);
    if (foodText)
        foodText->text = Rows<SampleFoodListModel>([](const SampleFoodListModel& r) { return r.FoodNameID; });
    if (itemText)
        itemText->text = Rows<SampleItemListModel>([](const SampleItemListModel& r) { return r.itemNameID; });
    // Counting comes after drawing, so a counter that starts at 0 is shown as 0 and then becomes 1
    // for the next frame.
    if (appModel) ++appModel->a, ++appModel->b;
    if (gameModel) ++gameModel->a, ++gameModel->b;
    if (dataModel) ++dataModel->a, ++dataModel->b;
}

}  // namespace QXPackage::Sample
