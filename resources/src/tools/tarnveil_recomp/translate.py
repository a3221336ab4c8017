"""Translates one function's instruction words into C.

An instruction word holds, from its low bits up: the operation (4 bits), the registers rd, rs and
rt (5 bits each) and a 13-bit immediate. Register 0 always reads zero: an instruction that would
write it does nothing. Branches only jump forward, so every function ends.
"""

ARITHMETIC = {
    1: "ctx->r[{rs}] + ctx->r[{rt}]",
    2: "ctx->r[{rs}] - ctx->r[{rt}]",
    3: "ctx->r[{rs}] & ctx->r[{rt}]",
    4: "ctx->r[{rs}] | ctx->r[{rt}]",
    5: "ctx->r[{rs}] ^ ctx->r[{rt}]",
    6: "ctx->r[{rs}] << {shift}",
    7: "ctx->r[{rs}] >> {shift}",
    8: "ctx->r[{rs}] * ctx->r[{rt}]",
    9: "MEM(ctx->r[{rs}] + 0x{imm:X}u)",
    11: "SLT(ctx->r[{rs}], ctx->r[{rt}])",
    15: "0x{upper:X}u",
}
BRANCH_CONDITIONS = {12: "==", 13: "!="}
BRANCH_REACH = 16


def translate(function, leaves_before):
    """The C definition of `function`; `leaves_before` are the leaf functions it may call."""
    lines = []
    labels = set()
    last = len(function.words) - 1
    for position, word in enumerate(function.words):
        operation = word & 15
        rd, rs, rt = (word >> 4) & 31, (word >> 9) & 31, (word >> 14) & 31
        imm = word >> 19
        fields = {"rs": rs, "rt": rt, "imm": imm, "shift": imm & 31, "upper": imm << 16}
        address = function.address + 4 * (position + 1)
        if address in labels:
            lines.append("L_%08X:" % address)
        if operation == 0:
            if rd != 0:
                lines.append("    ctx->r[%d] = ctx->r[%d] + 0x%Xu;" % (rd, rs, imm))
        elif operation == 10:
            lines.append("    MEM(ctx->r[%d] + 0x%Xu) = ctx->r[%d];" % (rs, imm, rt))
        elif operation in BRANCH_CONDITIONS:
            condition = "ctx->r[%d] %s ctx->r[%d]" % (rs, BRANCH_CONDITIONS[operation], rt)
            if position == last:
                lines.append("    if (%s) return;" % condition)
            else:
                target = address + 4 * (1 + imm % min(BRANCH_REACH, last - position))
                labels.add(target)
                lines.append("    if (%s) goto L_%08X;" % (condition, target))
        elif operation == 14 and not function.leaf and leaves_before:
            callee = leaves_before[imm % len(leaves_before)]
            lines.append("    %s(ctx, mem);" % callee.name)
        elif rd != 0:
            expression = ARITHMETIC.get(operation, ARITHMETIC[15])
            lines.append("    ctx->r[%d] = %s;" % (rd, expression.format(**fields)))
    # A label may stand last, where C wants a statement after it.
    if lines and lines[-1].endswith(":"):
        lines.append("    ;")
    return "void %s(recomp_context *ctx, uint32_t *mem) {\n%s\n}\n" % (
        function.name, "\n".join(lines))
