// SPDX-License-Identifier: GPL-3.0-or-later
// A compiled template rendered over a context, within its limits of steps
// and output.
#include "platform/template/TemplateDocument.h"
#include "platform/template/TemplateEngine.h"

#include "platform/template/TemplateFilters.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>

#include <optional>

namespace Template {

// ---------------------------------------------------------------- rendering

class Renderer {
public:
    explicit Renderer(Context& context) : m_context(context) {}

    // Takes one unit from the budget held in the context, so a filter or custom node that is
    // handed that context draws on the same count. A negative m_stepsLeft means no limit. With a
    // limit of 3, three steps leave 2, 1 and 0, and the fourth goes to -1 and throws.
    void step() {
        if (m_context.m_stepsLeft >= 0 && --m_context.m_stepsLeft < 0)
            throw Error(QStringLiteral("render too long: the template did not finish within %1 steps")
                            .arg(m_context.m_stepLimit));
        // The callback is polled once per kCancelCheckSteps steps, which keeps its cost out of the
        // common path. The counter lives in the context, so it carries over between renderers that
        // share one.
        if (m_context.m_cancelled && ++m_context.m_stepsSinceCancelCheck >= Environment::kCancelCheckSteps) {
            m_context.m_stepsSinceCancelCheck = 0;
            if ((*m_context.m_cancelled)())
                throw Error(QStringLiteral("render cancelled"));
        }
    }

    // Checked after each write, so a buffer passes the limit by one write at
    // most before the render ends.
    void written(const QString& out) const {
        // A negative limit turns the check off, and a buffer of exactly the limit still passes.
        // One buffer is measured at a time, in UTF-16 units, so the text held by a filter block is
        // not added to that of its target.
        if (m_context.m_outputLimit >= 0 && out.size() > m_context.m_outputLimit)
            throw Error(QStringLiteral("render too large: the template wrote more than %1 characters")
                            .arg(m_context.m_outputLimit));
    }

    // An absent value is an ordinary result here, not an error: an unknown name, a missing member
    // or a range without whole ends gives one, and the caller prints nothing or treats it as
    // false.
    Value resolve(const Operand& operand) {
        switch (operand.kind) {
        case Operand::Kind::Literal:
            return operand.literal;
        case Operand::Kind::Lookup: {
            Value value = m_context.lookup(operand.head);
            for (const Segment& segment : operand.segments) {
                if (value.isAbsent())
                    break;
                // A segment takes one of three forms: a plain name, a bracket with a literal key,
                // or a bracket whose key is itself a path. In the last, the first name is looked
                // up in the context and the others are members of it; a key that turns out absent
                // makes the whole lookup absent.
                if (!segment.bracket) {
                    value = value.member(segment.name);
                } else if (segment.literalKey) {
                    value = value.member(*segment.literalKey);
                } else {
                    Value key = m_context.lookup(segment.keyPath.first());
                    for (qsizetype i = 1; i < segment.keyPath.size(); ++i)
                        key = key.member(segment.keyPath.at(i));
                    value = value.member(key);
                }
            }
            return value;
        }
        case Operand::Kind::Range:
            if (const auto bounds = rangeBounds(operand))
                return rangeItems(*bounds);
            return {};
        }
        return {};
    }

    // The ends of a range whose ends are whole numbers (doubles with no
    // fraction count); none for anything else.
    std::optional<std::pair<qint64, qint64>> rangeBounds(const Operand& operand) {
        // Accepts 3 and 3.0 but not 2.5 or text. The bounds on d keep the cast to qint64 within
        // its range, and the comparison is negated so that a NaN, which fails both halves, is
        // refused as well.
        const auto whole = [](const Value& v) -> std::optional<qint64> {
            if (v.isInt())
                return v.toInt();
            const double d = v.toDouble();
            if (!v.isNumber() || !(d >= -9.2e18 && d <= 9.2e18) || d != std::trunc(d))
                return std::nullopt;
            return qint64(d);
        };
        const auto first = whole(resolve(*operand.from));
        const auto last = whole(resolve(*operand.to));
        if (!first || !last)
            return std::nullopt;
        return std::pair(*first, *last);
    }

    // The numbers of a range, each end included, descending when the first end
    // is the larger. A longer range than any template needs would only
    // exhaust the memory: it is an error.
    Array rangeItems(std::pair<qint64, qint64> bounds) {
        static constexpr quint64 longest = 1000000;
        const auto [first, last] = bounds;
        // Subtracting as unsigned cannot overflow, even from the lowest qint64 to the highest. The
        // span is one less than the count: 1 to 3 has span 2 and holds 3 numbers, so a span of
        // 999999 is the longest allowed.
        const quint64 span = first <= last ? quint64(last) - quint64(first) : quint64(first) - quint64(last);
        if (span >= longest)
            throw Error(QStringLiteral("range too long: a range holds at most %1 numbers").arg(longest));
        Array items;
        items.reserve(qsizetype(span + 1));
        const qint64 direction = first <= last ? 1 : -1;
        // The end is tested after the append and before the increment. That includes the last
        // number, gives one item when both ends are equal, and keeps i from overflowing when last
        // is the largest qint64.
        for (qint64 i = first;; i += direction) {
            step();
            items.append(i);
            if (i == last)
                break;
        }
        return items;
    }

    // Filters run in the order written, each fed the result of the one before.
    Value resolve(const Compiled& expression) {
        Value value = resolve(expression.base);
        for (const FilterCall& call : expression.filters)
            value = apply(call, value);
        return value;
    }

    // Arguments are resolved anew at each call, so a variable used as an argument has the value of
    // the current scope. An entry that has a withContext function is called through it; plain is
    // used otherwise.
    Value apply(const FilterCall& call, const Value& value) {
        Array arguments;
        arguments.reserve(qsizetype(call.arguments.size()));
        for (const Operand& argument : call.arguments)
            arguments.append(resolve(argument));
        if (call.entry->withContext)
            return call.entry->withContext(value, arguments, m_context);
        return call.entry->plain(value, arguments);
    }

    // Runs a condition in postfix order over a stack: Push adds an operand, Not replaces the top,
    // and a binary operator pops its right side and overwrites its left. For "a < b or c" the
    // order is a, b, Less, c, Or. Both sides of And and Or have been resolved by the time the
    // operator runs, so neither is skipped.
    bool test(const Condition& condition) {
        using Op = Instruction::Op;
        // A range stays two numbers unless something other than "in" needs
        // its items.
        struct Slot {
            Value value;
            std::optional<std::pair<qint64, qint64>> range;
        };
        // Turns a range slot into its array the first time a value is asked of it, and clears the
        // range so this happens once. The length limit and the steps of rangeItems apply from
        // here.
        const auto valueOf = [this](Slot& slot) -> const Value& {
            if (slot.range) {
                slot.value = rangeItems(*slot.range);
                slot.range.reset();
            }
            return slot.value;
        };
        std::vector<Slot> stack;
        for (const Instruction& instruction : condition) {
            if (instruction.op == Op::Push) {
                const Compiled& operand = *instruction.operand;
                // A range with filters has to be resolved, as the filters need its items. One
                // whose ends are not whole numbers gets an empty range beside an absent Value, the
                // same outcome resolve would give.
                if (operand.base.kind == Operand::Kind::Range && operand.filters.empty())
                    stack.push_back({Value(), rangeBounds(operand.base)});
                else
                    stack.push_back({resolve(operand), std::nullopt});
                continue;
            }
            if (instruction.op == Op::Not) {
                stack.back() = {!valueOf(stack.back()).isTruthy(), std::nullopt};
                continue;
            }
            // The right slot is moved out before the pop destroys it. The reference to the left
            // slot stays good because nothing is pushed until the next instruction.
            Slot right = std::move(stack.back());
            stack.pop_back();
            Slot& left = stack.back();
            // Membership in a range is decided from its ends, without building items: 5 in a range
            // from 1 to 9000000000 is true and does not meet the length limit. Min and max let a
            // descending range work too, and 2.0 is inside 1 to 3 while 2.5 is not.
            if (instruction.op == Op::In && right.range) {
                const Value& needle = valueOf(left);
                const auto [first, last] = *right.range;
                const double v = needle.toDouble();
                const bool inside =
                    needle.isInt()
                        ? (needle.toInt() >= std::min(first, last) && needle.toInt() <= std::max(first, last))
                        : (needle.isNumber() && v == std::trunc(v) && v >= double(std::min(first, last)) &&
                           v <= double(std::max(first, last)));
                // The needle refers into this slot, so the slot may be overwritten only now that
                // the result is known.
                left = {inside, std::nullopt};
                continue;
            }
            const bool result = binary(instruction.op, valueOf(left), valueOf(right));
            left = {result, std::nullopt};
        }
        // An empty condition is false here; render treats a branch without a condition as taken
        // before it gets this far.
        return !stack.empty() && valueOf(stack.back()).isTruthy();
    }

    // Applies one binary operator to values already resolved. Membership and equality are settled
    // in the first switch; the four orderings share the comparison below it.
    static bool binary(Instruction::Op op, const Value& left, const Value& right) {
        using Op = Instruction::Op;
        switch (op) {
        case Op::And:
            return left.isTruthy() && right.isTruthy();
        case Op::Or:
            return left.isTruthy() || right.isTruthy();
        // The right side decides the meaning: an item equal to the left one in an array, a
        // substring in a text, a key in a dictionary. Array items compare with the == of Value, so
        // 1 is found in an array holding 1.0.
        case Op::In:
            if (const Array* items = right.array())
                return items->contains(left);
            if (right.isText())
                return left.isText() && right.text().contains(left.text());
            if (const Dict* dict = right.dict())
                return left.isText() && dict->count(left.text()) > 0;
            return false;
        case Op::Equal:
            return left == right;
        case Op::NotEqual:
            return !(left == right);
        default:
            break;
        }
        int order = 0;
        if (left.isNumber() && right.isNumber()) {
            // Two integers are compared as integers, since as doubles 9007199254740992 and
            // 9007199254740993 would come out equal.
            if (left.isInt() && right.isInt())
                order = left.toInt() < right.toInt() ? -1 : left.toInt() > right.toInt() ? 1 : 0;
            else if (left.toDouble() < right.toDouble())
                order = -1;
            else if (left.toDouble() > right.toDouble())
                order = 1;
            else if (left.toDouble() != right.toDouble())
                return false; // not a number
        } else if (left.isText() && right.isText()) {
            order = QString::compare(left.text(), right.text());
        } else {
            // Values of unlike kinds have no order, so all four orderings are false for them. "not
            // (a < b)" is therefore not the same as "a >= b".
            return false;
        }
        switch (op) {
        case Op::Less:
            return order < 0;
        case Op::LessEqual:
            return order <= 0;
        case Op::Greater:
            return order > 0;
        // Stands for "greater or equal", the one ordering left: test handles Push and Not itself,
        // and the first switch returned for the others.
        default:
            return order >= 0;
        }
    }

    QString render(const Document& document);

private:
    // One open body on an explicit stack, which replaces recursion, so deeply nested blocks grow
    // m_frames and not the call stack. The pointers lead into the document, which must outlive the
    // render.
    struct Frame {
        enum class Kind { Plain, Loop, Scoped, Filtered } kind = Kind::Plain;
        const std::vector<int>* body = nullptr;
        // The position in body of the next child to render; the entries of body are themselves
        // indices into the document's nodes.
        std::size_t index = 0;
        // The node that opened the frame, null for the root. It supplies loop names and filters,
        // and the place reported for an error raised while the frame ends.
        const Node* node = nullptr;
        // A loop's items (and a dictionary's values for "for k, v").
        Array items;
        // Either empty or parallel to items, entry for entry; the where filter has to keep the two
        // in step.
        Array values;
        qsizetype iteration = 0;
        // The buffer the body writes to; a filter block's result goes to target.
        std::size_t output = 0;
        // Both buffers are kept as indices into m_outputs, as a reference would dangle once the
        // vector grows.
        std::size_t target = 0;
    };

    // Opens a scope for one iteration, which finish pops before the next one starts, so what is
    // set in a body does not leak into the following round. Needs at least one item at
    // frame.iteration.
    void startIteration(Frame& frame) {
        m_context.push();
        setLoopVariables(*frame.node, frame.items.at(frame.iteration),
                         frame.values.isEmpty() ? Value() : frame.values.at(frame.iteration));
        // For the second of three items: first and last are false, counter is 2, counter0 is 1 and
        // length is 3.
        Dict loop;
        loop.emplace(QStringLiteral("first"), frame.iteration == 0);
        loop.emplace(QStringLiteral("last"), frame.iteration == frame.items.size() - 1);
        loop.emplace(QStringLiteral("counter"), qint64(frame.iteration + 1));
        loop.emplace(QStringLiteral("counter0"), qint64(frame.iteration));
        loop.emplace(QStringLiteral("length"), qint64(frame.items.size()));
        m_context.set(QStringLiteral("forloop"), std::move(loop));
        // Rewinds the body, which the previous iteration left at its end.
        frame.index = 0;
    }

    // The second name is set even when there is no value for it, as in a loop over an array; it is
    // then absent and hides an outer variable of that name.
    void setLoopVariables(const Node& node, const Value& item, const Value& second) {
        m_context.set(node.name, item);
        if (!node.secondName.isEmpty())
            m_context.set(node.secondName, second);
    }

    void startLoop(const Node& node, std::size_t output) {
        // Held locally while the items are copied into the frame, which then no longer depends on
        // the sequence. A value that is no array, dictionary or text leaves the items empty and
        // leads to the empty body.
        const Value sequence = resolve(*node.value);
        Frame frame;
        frame.kind = Frame::Kind::Loop;
        frame.node = &node;
        frame.body = &node.body;
        frame.output = output;
        if (const Array* items = sequence.array()) {
            frame.items = *items;
        } else if (const Dict* dict = sequence.dict()) {
            for (const auto& [key, value] : *dict) {
                frame.items.append(key);
                if (!node.secondName.isEmpty())
                    frame.values.append(value);
            }
        } else if (sequence.isText()) {
            for (const QString& piece : graphemes(sequence.text()))
                frame.items.append(piece);
        }
        // Filtering happens before the first iteration, so forloop counts kept items only: of 1 to
        // 5 where the item is above 3, counter runs 1, 2 and length is 2. The condition sees the
        // loop variables in a scope of its own, but not this loop's forloop, which is not set yet.
        if (!node.where.empty()) {
            Array kept;
            Array keptValues;
            for (qsizetype i = 0; i < frame.items.size(); ++i) {
                // Counted for each item tested, so a long sequence whose items are all rejected
                // still uses up the budget.
                step();
                m_context.push();
                setLoopVariables(node, frame.items.at(i), frame.values.isEmpty() ? Value() : frame.values.at(i));
                const bool keep = test(node.where);
                m_context.pop();
                if (keep) {
                    kept.append(frame.items.at(i));
                    if (!frame.values.isEmpty())
                        keptValues.append(frame.values.at(i));
                }
            }
            frame.items = std::move(kept);
            frame.values = std::move(keptValues);
        }
        if (frame.items.isEmpty()) {
            // The empty body gets a scope as well; its frame is Scoped so that finish pops it.
            m_context.push();
            m_frames.push_back({Frame::Kind::Scoped, &node.emptyBody, 0, &node, {}, {}, 0, output});
            return;
        }
        m_frames.push_back(std::move(frame));
        // The frame is started after it is stored, so that the changes are made to the copy on the
        // stack.
        startIteration(m_frames.back());
    }

    // Ends the innermost frame's body: the next iteration, or the frame gone.
    void finish() {
        Frame& frame = m_frames.back();
        switch (frame.kind) {
        case Frame::Kind::Plain:
            break;
        case Frame::Kind::Scoped:
            m_context.pop();
            break;
        case Frame::Kind::Loop:
            m_context.pop();
            if (++frame.iteration < frame.items.size()) {
                // Counts each further iteration, so a loop with an empty body is bounded too. The
                // first one is covered by the step for the loop's node.
                step();
                startIteration(frame);
                return;
            }
            break;
        case Frame::Kind::Filtered: {
            // Blocks nest, so an inner filter block has already removed its buffer and the last
            // one belongs to this frame. Its text goes through the filters, and only the result
            // reaches the target and counts towards that buffer's size.
            Value value = m_outputs.back();
            for (const FilterCall& call : frame.node->filters)
                value = apply(call, value);
            m_outputs.pop_back();
            value.printTo(m_outputs.at(frame.target));
            written(m_outputs.at(frame.target));
            break;
        }
        }
        m_frames.pop_back();
    }

    Context& m_context;
    std::vector<Frame> m_frames;
    std::vector<QString> m_outputs;
};

QString Renderer::render(const Document& document) {
    // Buffer 0 collects the result; the root frame writes to it, and filter blocks add theirs
    // above it.
    m_outputs.emplace_back();
    m_frames.push_back({Frame::Kind::Plain, &document.root, 0, nullptr, {}, {}, 0, 0});
    const Node* current = nullptr;
    try {
        while (!m_frames.empty()) {
            Frame& frame = m_frames.back();
            // Set before finish runs, so that an error from a block's filters or a further
            // iteration is reported at the node that opened the frame.
            current = frame.node;
            if (frame.index >= frame.body->size()) {
                finish();
                continue;
            }
            // The index moves on before the child is handled, so the frame resumes after it once
            // any frame pushed for it is gone.
            const Node& node = document.nodes[std::size_t((*frame.body)[frame.index++])];
            // Copied out because pushing a frame may move the vector and leave the frame reference
            // dangling; frame must not be used below a push.
            const std::size_t output = frame.output;
            current = &node;
            step();
            switch (node.kind) {
            case Node::Kind::Text:
                m_outputs[output] += node.text;
                written(m_outputs[output]);
                break;
            case Node::Kind::Print:
                resolve(*node.value).printTo(m_outputs[output]);
                written(m_outputs[output]);
                break;
            case Node::Kind::If:
                for (const Node::Branch& branch : node.branches) {
                    // The first branch that holds is taken and the others are not tested. A branch
                    // without a condition holds at once, and negate reverses the outcome: a true
                    // test with negate set is passed over.
                    if (branch.condition.empty() || test(branch.condition) != branch.negate) {
                        m_frames.push_back({Frame::Kind::Plain, &branch.body, 0, &node, {}, {}, 0, output});
                        break;
                    }
                }
                break;
            case Node::Kind::For:
                startLoop(node, output);
                break;
            case Node::Kind::FilterBlock:
                // The new buffer is added first, so its index is size() - 1; the enclosing output
                // becomes the target.
                m_outputs.emplace_back();
                m_frames.push_back(
                    {Frame::Kind::Filtered, &node.body, 0, &node, {}, {}, 0, m_outputs.size() - 1, output});
                break;
            case Node::Kind::Block:
                m_frames.push_back({Frame::Kind::Plain, &node.body, 0, &node, {}, {}, 0, output});
                break;
            case Node::Kind::Fail:
                throw Error(node.text);
            case Node::Kind::Custom:
                node.custom->render(m_context, m_outputs[output]);
                written(m_outputs[output]);
                break;
            }
        }
    } catch (const Error& error) {
        // An error that already names a line keeps it. Others get the position of the node at
        // hand, if there is one.
        if (error.line() > 0 || !current)
            throw;
        throw Error(error.reason(), current->line, current->column);
    }
    return m_outputs.front();
}

// Evaluates on the caller's context, so its steps count against the budget there. An expression
// that was not compiled gives an absent value.
Value FilterExpression::resolve(Context& context) const {
    if (!m_compiled)
        return {};
    Renderer renderer(context);
    return renderer.resolve(*m_compiled);
}

QString Environment::render(const Document& document, Dict context) const {
    Context scopes(std::move(context));
    scopes.m_stepsLeft = m_stepLimit;
    // Kept apart from m_stepsLeft, which counts down, because the error message names the full
    // limit.
    scopes.m_stepLimit = m_stepLimit;
    scopes.m_outputLimit = m_outputLimit;
    if (m_cancelled) {
        // Asked once up front, since step first polls after kCancelCheckSteps steps and a short
        // template might end before that.
        if (m_cancelled())
            throw Error(QStringLiteral("render cancelled"));
        scopes.m_cancelled = &m_cancelled;
    }
    Renderer renderer(scopes);
    return renderer.render(document);
}

} // namespace Template
