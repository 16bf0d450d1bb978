; A module that no other module needs.
        NAME    UNUSED
        PUBLIC  never_called
        TEXTSEG
never_called:
        DB      0EEH, 0EEH
        ENDS
        END
