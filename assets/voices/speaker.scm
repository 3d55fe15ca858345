;; Festival's settings for every line: the voice, its manner, and the words that it does not know.
(voice_cmu_us_slt_arctic_hts)

(set! hts_engine_params
      (append hts_engine_params
              '(("-r" 0.77))))  ; slowly, for small listeners

(lex.add.entry '("zorvanta" nil (((z ao r) 0) ((v aa n) 1) ((t ax) 0))))
(lex.add.entry '("hee" nil (((hh iy) 1))))
