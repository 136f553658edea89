// The windows of the design conditions laid out by the metric model: a line is 20 twips
// per point high, a half-width character advances half an em and every other character one
// em. No two visible controls overlap and every caption fits its control.
#include <sstream>

#include "conditions/form10_reference.h"
#include "conditions_fixture.h"
#include "report/output/metrics.h"
#include "ui/utf8.h"

namespace didu::testing {
namespace {

// The report font's metric model, which the windows' captions share.
int textWidth(const std::string& text, double points) {
    return static_cast<int>(report::textWidth(text, points) + 0.5);
}

struct Rect { int l, t, r, b; };

Rect absolute(const Control& c) {
    Rect r{c.Left(), c.Top(), c.Left() + c.Width(), c.Top() + c.Height()};
    for (const Control* p = c.container(); p; p = p->container()) {
        r.l += p->Left(); r.r += p->Left();
        r.t += p->Top(); r.b += p->Top();
    }
    return r;
}

bool isAncestor(const Control* a, const Control* c) {
    for (const Control* p = c->container(); p; p = p->container()) {
        if (p == a) return true;
    }
    return false;
}

// Problems of the window's layout, one a line; empty when sound.
std::string layoutProblems(const Form& f) {
    std::ostringstream out;
    std::vector<const Control*> shown;
    for (const Control* c : f.controls()) {
        if (c->isShown() && c->kind() != ControlKind::Line) shown.push_back(c);
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Control* c = shown[i];
        const Rect a = absolute(*c);
        if (c->container()) {  // inside its container
            const Rect p = absolute(*c->container());
            if (a.l < p.l || a.t < p.t || a.r > p.r || a.b > p.b) out << c->name() << " outside its frame\n";
        }
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const Control* d = shown[j];
            if (isAncestor(c, d) || isAncestor(d, c)) continue;
            const Rect b = absolute(*d);
            if (a.l < b.r && b.l < a.r && a.t < b.b && b.t < a.b) out << c->name() << " overlaps " << d->name() << "\n";
        }
        // The caption against the control's room.
        std::string caption;
        int room = 0;
        const double pt = c->Font().size;
        const int lineH = static_cast<int>(pt * 20) + 60;
        const int lines = std::max(1, c->Height() / lineH);
        if (auto* l = dynamic_cast<const Label*>(c)) {
            caption = l->Caption();
            room = c->Width() * lines;
        } else if (auto* b = dynamic_cast<const CommandButton*>(c)) {
            caption = b->Caption();
            room = (c->Width() - 120) * lines;
        } else if (auto* o = dynamic_cast<const OptionButton*>(c)) {
            caption = o->Caption();
            room = (c->Width() - 300) * lines;
        } else if (auto* k = dynamic_cast<const CheckBox*>(c)) {
            caption = k->Caption();
            room = (c->Width() - 300) * lines;
        }
        if (c->Height() < pt * 20) out << c->name() << " lower than its font\n";
        if (!caption.empty() && textWidth(caption, pt) > room) {
            out << c->name() << " caption \"" << caption << "\" " << textWidth(caption, pt) << " > " << room << "\n";
        }
    }
    return out.str();
}

using LayoutTest = ConditionsTest;

TEST_F(LayoutTest, MetricModel) {
    EXPECT_EQ(textWidth("KA=", 9), 270);
    EXPECT_EQ(textWidth("主働土圧係数：", 9), 1260);
    EXPECT_EQ(textWidth("ﾊﾞｰｼﾞｮﾝ", 10), 700);
    EXPECT_EQ(textWidth("§１.", 12), 600);
}

TEST_F(LayoutTest, DesignConditionsWindowInBothCasesAndRoutes) {
    Form3& f = f3();
    EXPECT_EQ(layoutProblems(f), "");
    ui.click(f.cmd2);  // the short-term ft row shows
    EXPECT_EQ(layoutProblems(f), "");
    ui.type(f.cbo1, "砂");  // the route change empties a typed kind with the list
    {
        // The road-earthwork captions, which only a project file can bring.
        Desktop::EventScope scope(app.desktop());
        f.opt_D.setValue(true);
        f.opt_T.setVisible(false);
        f.opt_D.setVisible(false);
    }
    EXPECT_EQ(f.Label56.Caption(), "コンクリートの設計基準強度：σck=");
    EXPECT_EQ(f.Label46.Caption(), "せん断抵抗角：φ=");
    EXPECT_EQ(f.Label50.Caption(), "せん断抵抗角：φ=");
    EXPECT_EQ(f.Label54.Caption(), "地盤の許容支持力度（長期）：qa=");
    const std::vector<std::string> road = {"岩盤", "礫質土", "砂質土", "粘性土", "関東ローム", "改良地盤"};
    EXPECT_EQ(f.cbo1.List(), road);
    EXPECT_EQ(f.cbo2.List(), road);
    EXPECT_EQ(f.cbo1.Text(), "");
    EXPECT_EQ(layoutProblems(f), "");
}

// The labels of the static figure: each clear of the figure's lines and of the controls,
// inside the window.
TEST_F(LayoutTest, StaticFigureLabelsStandClear) {
    Form3& f = f3();
    std::vector<DrawOp> lines, texts;
    for (const DrawOp& op : f.surface().ops()) (op.kind == DrawOp::Kind::Line ? lines : texts).push_back(op);
    ASSERT_EQ(texts.size(), 11u);
    for (const DrawOp& t : texts) {
        SCOPED_TRACE(t.text);
        const Rect r{t.x1, t.y1, t.x1 + textWidth(t.text, t.font.size), t.y1 + static_cast<int>(t.font.size * 20)};
        EXPECT_LE(r.r, f.Width());
        EXPECT_LE(r.b, f.Height());
        for (const DrawOp& l : lines) {
            for (int i = 0; i <= 100; ++i) {  // points along the line
                const int x = l.x1 + (l.x2 - l.x1) * i / 100, y = l.y1 + (l.y2 - l.y1) * i / 100;
                if (x > r.l && x < r.r && y > r.t && y < r.b) {
                    ADD_FAILURE() << "crossed by the line " << l.x1 << "," << l.y1 << " " << l.x2 << "," << l.y2;
                    break;
                }
            }
        }
        for (const Control* c : f.controls()) {
            if (!c->isShown()) continue;
            const Rect a = absolute(*c);
            EXPECT_FALSE(a.l < r.r && r.l < a.r && a.t < r.b && r.t < a.b) << "under " << c->name();
        }
    }
}

TEST_F(LayoutTest, DialogsAndReferenceWindows) {
    Form25& d = app.Form25();
    EXPECT_EQ(layoutProblems(d), "");
    d.frm1.setVisible(true);
    d.Label7.setCaption("設計水平震度標準値 Kho=");
    EXPECT_EQ(layoutProblems(d), "");
    EXPECT_EQ(layoutProblems(app.Form10()), "");
    EXPECT_EQ(layoutProblems(app.form<Form9>()), "");
    EXPECT_EQ(layoutProblems(app.form<Form23>()), "");
}

}  // namespace
}  // namespace didu::testing
